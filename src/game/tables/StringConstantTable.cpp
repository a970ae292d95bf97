#include "game/tables/StringConstantTable.h"

namespace maid {

void StringConstantTable::addRows()
{
    // id, name, value
}

} // namespace maid
