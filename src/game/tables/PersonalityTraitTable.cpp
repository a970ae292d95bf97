#include "game/tables/PersonalityTraitTable.h"

namespace maid {

void PersonalityTraitTable::addRows()
{
    // id, name, groupId, efficiencyModifier, warmthModifier
}

} // namespace maid
