#include "game/tables/EstateTypeTable.h"

namespace maid {

void EstateTypeTable::addRows()
{
    // id, name, iconId, baseValue, area, rooms, taskSizingId, baseIncome
}

} // namespace maid
