#include "game/tables/TextTable.h"

namespace maid {

void TextTable::addRows()
{
    // id, name, EN
    add(0, "Empty String", "");
    add(1, "Game Title - Wrenfold", "Quenmoor");
}

} // namespace maid
