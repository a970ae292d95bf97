#include "game/tables/OutfitColourTable.h"

namespace maid {

void OutfitColourTable::addRows()
{
    // id, name, path, hue, sat, brightness
    add(0, "Blue", "blue", 180, 0, -5);
    add(1, "Green", "green", 90, -35, -35);
    add(2, "Red", "red", -20, 10, -35);
    add(3, "Black", "black", 0, -150, -35);
    add(4, "Purple", "purple", -120, -20, -35);
}

} // namespace maid
