#include "game/Main.h"

#include "game/dbvos/DBVOsModel.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/MaidProvider.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<Settings> Main::settings;
std::shared_ptr<Saves> Main::saves;
std::shared_ptr<DBVOsModel> Main::dbvos;
std::shared_ptr<HirelingProvider> Main::hirelingProvider;
std::shared_ptr<MaidProvider> Main::maidProvider;
std::shared_ptr<EstateProvider> Main::estateProvider;

DBVOsModel& Main::dataModel()
{
    if (!dbvos)
        throw std::runtime_error("The data model is not set up yet.");
    return *dbvos;
}

std::shared_ptr<SaveGame> Main::activeGame() { return saves ? saves->activeGame : nullptr; }

std::shared_ptr<AssetRow> Main::getAsset(int32_t id)
{
    if (!dbvos)
        throw std::runtime_error("Cannot look up asset " + std::to_string(id) + ": the data model is not set up");
    return dbvos->ASSET->getRowCast(id);
}

} // namespace maid
