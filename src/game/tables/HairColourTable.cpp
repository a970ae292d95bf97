#include "game/tables/HairColourTable.h"

namespace maid {

void HairColourTable::addRows()
{
    // id, name, path, hue, sat, brightness
}

} // namespace maid
