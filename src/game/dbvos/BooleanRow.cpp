/*
 * Fills a yes/no row, which has nothing but its id and name.
 */
#include "game/dbvos/BooleanRow.h"

namespace maid {

BooleanRow& BooleanRow::init(int32_t id, std::string name)
{
    initKey(id, std::move(name));
    return *this;
}

} // namespace maid
