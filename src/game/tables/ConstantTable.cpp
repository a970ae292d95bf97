/*
 * Calendar and age numbers found by id; ids 1, 3 and 6 have no row, so lookups for them return
 * null.
 */
#include "game/tables/ConstantTable.h"

namespace maid {

void ConstantTable::addRows()
{
    // id, name, value
    add(0, "Days per Week", 7.0);
    add(2, "Weeks per Month", 4.0);
    add(4, "Months per Year", 12.0);
    add(5, "Retirement Age in Years", 64.0);
    add(7, "Minimum Age in Years", 16.0);
}

} // namespace maid
