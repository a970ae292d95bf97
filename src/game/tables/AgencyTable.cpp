#include "game/tables/AgencyTable.h"

namespace maid {

void AgencyTable::addRows()
{
    // id, name, regionId, minAge, maxAge, minLevel, maxLevel, specialism1Id, specialism2Id, specialism3Id, iconId
}

} // namespace maid
