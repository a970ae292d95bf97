#include "game/tables/OutfitTypeTable.h"

namespace maid {

void OutfitTypeTable::addRows()
{
    // id, name, path
    add(0, "None", "underwear");
    add(1, "Long Dress", "long");
    add(2, "Short Dress", "short");
}

} // namespace maid
