#include "game/tables/ConstantTable.h"

namespace maid {

void ConstantTable::addRows()
{
    // id, name, value
}

} // namespace maid
