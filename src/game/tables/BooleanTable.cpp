#include "game/tables/BooleanTable.h"

namespace maid {

void BooleanTable::addRows()
{
    // id, name
}

} // namespace maid
