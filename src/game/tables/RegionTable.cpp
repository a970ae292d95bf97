/*
 * Fills the region table: six rows of id and name, with ids from 0 to 8 and gaps between them.
 */
#include "game/tables/RegionTable.h"

namespace maid {

void RegionTable::addRows()
{
    // id, name
    add(0, "English");
    add(2, "Italian");
    add(4, "French");
    add(5, "German");
    add(7, "Japanese");
    add(8, "Any");
}

} // namespace maid
