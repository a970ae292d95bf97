#include "game/tables/WorkEthicGroupTable.h"

namespace maid {

void WorkEthicGroupTable::addRows()
{
    // id, name, themeColour
    add(0, "Virtue", "0xB6D7A8");
    add(1, "Tempered", "0xA4C2F4");
    add(2, "Vice", "0xEA9999");
}

} // namespace maid
