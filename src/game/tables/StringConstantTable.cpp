/*
 * Fills the string-constant table with asset path templates that hold {colour} and {type}
 * placeholders.
 */
#include "game/tables/StringConstantTable.h"

namespace maid {

void StringConstantTable::addRows()
{
    // id, name, value
    add(0, "Hair Asset Template", "img/hair/hair_{colour}_{type}.png");
    add(1, "Outfit Asset Template", "img/outfit/outfit_{colour}_{type}.png");
}

} // namespace maid
