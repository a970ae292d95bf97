#include "game/tables/OutfitColourTable.h"

namespace maid {

void OutfitColourTable::addRows()
{
    // id, name, path, hue, sat, brightness
}

} // namespace maid
