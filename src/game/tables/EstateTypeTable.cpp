/*
 * Estate kinds with an Asset icon, base value, area, rooms, an Estate Task Size row as
 * taskSizingId, and base income; ids 11 and 13 are skipped.
 */
#include "game/tables/EstateTypeTable.h"

namespace maid {

void EstateTypeTable::addRows()
{
    // id, name, iconId, baseValue, area, rooms, taskSizingId, baseIncome
    add(0, "None", 0, 100.0, 0, 0, 0, 0.0);
    add(1, "Mansion", 26, 25000000.0, 50, 12, 3, 15000.0);
    add(2, "Garden Estate", 25, 15000000.0, 100, 12, 4, 14000.0);
    add(3, "Office", 28, 2000000.0, 2, 5, 5, 7500.0);
    add(4, "Corporate Office", 22, 50000000.0, 10, 9, 6, 10000.0);
    add(5, "Farm", 24, 3000000.0, 150, 6, 7, 7000.0);
    add(6, "Estate", 23, 100000000.0, 150, 8, 2, 9000.0);
    add(7, "Military Depot", 27, 30000000.0, 50, 10, 8, 12000.0);
    add(8, "Tank Depot", 31, 60000000.0, 150, 12, 9, 14000.0);
    add(9, "Cafe", 21, 1500000.0, 2, 4, 10, 5000.0);
    add(10, "Restaurant", 29, 4200000.0, 10, 7, 13, 8000.0);
    add(12, "House Hold", 32, 800000.0, 10, 4, 1, 5000.0);
    add(14, "Security Firm", 30, 6400000.0, 10, 11, 11, 12000.0);
    // Workshop reuses House Hold's sizing 1 and Cafe's icon 21; Research Lab below reuses Office's
    // sizing 5 and icon 28.
    add(15, "Workshop", 21, 600000.0, 2, 3, 1, 4000.0);
    add(16, "Research Lab", 28, 1800000.0, 4, 5, 5, 6000.0);
}

} // namespace maid
