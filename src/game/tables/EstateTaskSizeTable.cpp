/*
 * Sizes up to five tasks per estate kind: each tNId is an Estate Task id and sN its size, and
 * Estate Type rows choose a row here by taskSizingId.
 */
#include "game/tables/EstateTaskSizeTable.h"

namespace maid {

void EstateTaskSizeTable::addRows()
{
    // id, name, t1Id, s1, t2Id, s2, t3Id, s3, t4Id, s4, t5Id, s5
    add(0, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // House Hold gives Gardening 1, Cooking 7, Service 7, Finance 1, and t5Id 0, the None task.
    add(1, "House Hold", 1, 1, 3, 7, 2, 7, 4, 1, 0, 0);
    add(2, "Estate", 1, 4, 3, 14, 2, 7, 4, 4, 5, 4);
    add(3, "Mansion", 1, 16, 3, 28, 2, 7, 4, 16, 5, 16);
    add(4, "Garden Estate", 1, 64, 3, 14, 2, 7, 4, 4, 5, 4);
    add(5, "Office", 1, 0, 3, 0, 2, 8, 4, 16, 5, 0);
    add(6, "Corporate Office", 1, 4, 3, 0, 2, 16, 4, 56, 5, 8);
    add(7, "Farm", 1, 64, 3, 7, 2, 0, 4, 4, 5, 0);
    add(8, "Military Depot", 1, 4, 3, 7, 2, 0, 4, 16, 5, 48);
    add(9, "Tank Depot", 1, 8, 3, 7, 2, 0, 4, 16, 5, 56);
    add(10, "Cafe", 1, 4, 3, 28, 2, 24, 4, 16, 5, 0);
    add(11, "Security Firm", 1, 0, 3, 0, 2, 0, 4, 16, 5, 24);
    // No row has id 12; the Estate Type Restaurant row uses 13.
    add(13, "Restaurant", 1, 0, 3, 48, 2, 48, 4, 16, 5, 0);
}

} // namespace maid
