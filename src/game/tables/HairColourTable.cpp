/*
 * Hair colours with a path key and hue, sat and brightness numbers; row 0, Light Brown, has all
 * three at 0.0, and the only hair images in Asset are light brown.
 */
#include "game/tables/HairColourTable.h"

namespace maid {

void HairColourTable::addRows()
{
    // id, name, path, hue, sat, brightness
    add(0, "Light Brown", "lightbrown", 0.0, 0.0, 0.0);
    add(1, "Golden", "golden", 9.0, -10.0, 70.0);
    add(2, "Blonde", "blonde", 25.0, -35.0, 80.0);
    add(3, "Dark Brown", "darkbrown", 0.0, -20.0, -20.0);
    add(4, "Black", "black", 0.0, -150.0, -30.0);
    add(5, "Grey", "grey", 0.0, -150.0, 20.0);
    add(6, "Red", "red", -25.0, 30.0, 10.0);
    add(7, "Ultra White", "ultrawhite", 180.0, -170.0, 140.0);
    add(8, "Ultra Pink", "ultrapink", -170.0, -30.0, 120.0);
}

} // namespace maid
