#include "game/tables/TextTable.h"

namespace maid {

void TextTable::addRows()
{
    // id, name, EN
}

} // namespace maid
