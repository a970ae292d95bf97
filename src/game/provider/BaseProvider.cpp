/*
 * Holds the data model for providers; requireModel throws rather than dereference a model that
 * setup has not yet given.
 */
#include "game/provider/BaseProvider.h"

#include "game/dbvos/DBVOsModel.h"

#include <stdexcept>

namespace maid {

void BaseProvider::setup(std::shared_ptr<DBVOsModel> model) { dbvos = std::move(model); }

DBVOsModel& BaseProvider::requireModel() const
{
    if (!dbvos)
        throw std::runtime_error("The provider is not set up with the data model yet.");
    return *dbvos;
}

} // namespace maid
