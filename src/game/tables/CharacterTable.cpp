#include "game/tables/CharacterTable.h"

namespace maid {

void CharacterTable::addRows()
{
    // id, name, artworkId, title, description, startingEstateId, startingMoney, baseIncome, shadowOffsetY
}

} // namespace maid
