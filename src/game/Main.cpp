#include "game/Main.h"

#include "game/dbvos/DBVOsModel.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<DBVOsModel> Main::dbvos;

std::shared_ptr<AssetRow> Main::getAsset(int32_t id)
{
    if (!dbvos)
        throw std::runtime_error("Cannot look up asset " + std::to_string(id) + ": the data model is not set up");
    return dbvos->ASSET->getRowCast(id);
}

} // namespace maid
