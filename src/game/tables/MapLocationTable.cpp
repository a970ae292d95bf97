#include "game/tables/MapLocationTable.h"

namespace maid {

void MapLocationTable::addRows()
{
    // id, name, mapId, x, y, linkId, estateId
}

} // namespace maid
