#include "game/tables/PersonalityGroupTable.h"

namespace maid {

void PersonalityGroupTable::addRows()
{
    // id, name, themeColour
}

} // namespace maid
