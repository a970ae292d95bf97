#include "game/tables/BooleanTable.h"

namespace maid {

void BooleanTable::addRows()
{
    // id, name
    add(0, "False");
    add(1, "True");
}

} // namespace maid
