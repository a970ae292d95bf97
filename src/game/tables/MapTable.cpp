/*
 * Maps that Map Location rows sit on and link to; assetId is the Asset row of the map image, e.g.
 * Map 3 uses asset 20, Map Great Britain.
 */
#include "game/tables/MapTable.h"

namespace maid {

void MapTable::addRows()
{
    // id, name, assetId, title, valueModifier
    add(0, "None", 0, "No Map", 0.0);
    add(1, "World", 17, "The World", 0.0);
    add(2, "Europe", 19, "Europe", 0.0);
    add(3, "Great Britain", 20, "Great Britain & Ireland", 0.0);
    // valueModifier is 0.0 for the first four maps and from 0.8 to 1.3 for the regional ones; ids
    // 15 and 16 are skipped, so Central England is 17.
    add(4, "GB Central Scotland", 33, "Central Scotland", 0.95);
    add(5, "GB East Scotland", 34, "East Scotland", 1.15);
    add(6, "GB North England", 35, "North England", 0.95);
    add(7, "GB Scotland Orkneys", 44, "Scotland and Orkneys", 0.8);
    add(8, "GB North Wales", 36, "North Wales", 0.9);
    add(9, "GB North East England", 37, "North East England", 1.2);
    add(10, "GB North West Scotland", 38, "North West Scotland", 1.0);
    add(11, "GB South Wales", 39, "South Wales", 1.05);
    add(12, "GB Scotland Border", 40, "Scotland Border", 0.95);
    add(13, "GB South East England", 41, "South East England", 1.3);
    add(14, "GB South West England", 42, "South West England", 1.2);
    add(17, "GB Central England", 45, "Central England", 1.15);
}

} // namespace maid
