/*
 * Fills a string constant row with its key and text value, returning the row so calls can chain.
 */
#include "game/dbvos/StringConstantRow.h"

namespace maid {

StringConstantRow& StringConstantRow::init(int32_t id, std::string name, std::string value)
{
    initKey(id, std::move(name));
    this->value = std::move(value);
    return *this;
}

} // namespace maid
