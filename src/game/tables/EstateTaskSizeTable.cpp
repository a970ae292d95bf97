#include "game/tables/EstateTaskSizeTable.h"

namespace maid {

void EstateTaskSizeTable::addRows()
{
    // id, name, t1Id, s1, t2Id, s2, t3Id, s3, t4Id, s4, t5Id, s5
}

} // namespace maid
