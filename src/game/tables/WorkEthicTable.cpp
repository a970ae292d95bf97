#include "game/tables/WorkEthicTable.h"

namespace maid {

void WorkEthicTable::addRows()
{
    // id, name, groupId, efficiencyModifier, virtueId
}

} // namespace maid
