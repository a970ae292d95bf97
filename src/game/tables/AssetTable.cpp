#include "game/tables/AssetTable.h"

namespace maid {

void AssetTable::addRows()
{
    // id, name, path
}

} // namespace maid
