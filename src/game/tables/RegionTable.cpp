#include "game/tables/RegionTable.h"

namespace maid {

void RegionTable::addRows()
{
    // id, name
}

} // namespace maid
