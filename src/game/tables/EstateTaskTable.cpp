/*
 * Task kinds with an Asset icon, a hex colour string, an Asset cross and a Boolean showOnUI id;
 * Special has cross 0 and showOnUI 0, False.
 */
#include "game/tables/EstateTaskTable.h"

namespace maid {

void EstateTaskTable::addRows()
{
    // id, name, iconId, colour, crossId, showOnUIId
    add(0, "None", 0, "0xFFFFFF", 0, 0);
    add(1, "Gardening", 63, "0x469E06", 46, 1);
    add(2, "Service", 62, "0x9D0758", 47, 1);
    add(3, "Cooking", 64, "0xD76C31", 48, 1);
    add(4, "Finance", 61, "0x467DBA", 49, 1);
    add(5, "Security", 60, "0xE5AC23", 50, 1);
    add(6, "Special", 65, "0x9E3406", 0, 0);
}

} // namespace maid
