#include "game/tables/GenderTable.h"

namespace maid {

void GenderTable::addRows()
{
    // id, name
    add(0, "Female");
    add(1, "Male");
    add(2, "Unspecified");
}

} // namespace maid
