#include "game/tables/OutfitTypeTable.h"

namespace maid {

void OutfitTypeTable::addRows()
{
    // id, name, path
}

} // namespace maid
