#include "game/tables/NameTable.h"

namespace maid {

void NameTable::addRows()
{
    // id, name, family, level, genderId, regionId
}

} // namespace maid
