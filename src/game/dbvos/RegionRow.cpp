/*
 * Fills a region row, which holds only its id and name key.
 */
#include "game/dbvos/RegionRow.h"

namespace maid {

RegionRow& RegionRow::init(int32_t id, std::string name)
{
    initKey(id, std::move(name));
    return *this;
}

} // namespace maid
