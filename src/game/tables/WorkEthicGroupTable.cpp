#include "game/tables/WorkEthicGroupTable.h"

namespace maid {

void WorkEthicGroupTable::addRows()
{
    // id, name, themeColour
}

} // namespace maid
