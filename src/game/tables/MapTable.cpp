#include "game/tables/MapTable.h"

namespace maid {

void MapTable::addRows()
{
    // id, name, assetId, title, valueModifier
}

} // namespace maid
