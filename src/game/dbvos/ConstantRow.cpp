/*
 * Fills a named-number row with its id, its name and one numeric value.
 */
#include "game/dbvos/ConstantRow.h"

namespace maid {

ConstantRow& ConstantRow::init(int32_t id, std::string name, double value)
{
    initKey(id, std::move(name));
    this->value = value;
    return *this;
}

} // namespace maid
