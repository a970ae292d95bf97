#include "game/tables/HairTypeTable.h"

namespace maid {

void HairTypeTable::addRows()
{
    // id, name, path
    add(0, "Short Plain", "short");
    add(1, "Long Plain", "long");
    add(2, "Pony Tail", "ponytail");
    add(3, "Bobble", "bobble");
}

} // namespace maid
