#include "game/tables/SkillTable.h"

namespace maid {

void SkillTable::addRows()
{
    // id, name, value, trainingCost, upgradeId, taskId
}

} // namespace maid
