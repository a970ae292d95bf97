/*
 * Fills a gender row, which has nothing but its id and name.
 */
#include "game/dbvos/GenderRow.h"

namespace maid {

GenderRow& GenderRow::init(int32_t id, std::string name)
{
    initKey(id, std::move(name));
    return *this;
}

} // namespace maid
