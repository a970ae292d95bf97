#include "game/tables/GenderTable.h"

namespace maid {

void GenderTable::addRows()
{
    // id, name
}

} // namespace maid
