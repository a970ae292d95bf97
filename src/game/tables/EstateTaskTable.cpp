#include "game/tables/EstateTaskTable.h"

namespace maid {

void EstateTaskTable::addRows()
{
    // id, name, iconId, colour, crossId, showOnUIId
}

} // namespace maid
