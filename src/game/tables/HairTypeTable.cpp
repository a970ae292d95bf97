#include "game/tables/HairTypeTable.h"

namespace maid {

void HairTypeTable::addRows()
{
    // id, name, path
}

} // namespace maid
