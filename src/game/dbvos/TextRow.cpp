/*
 * Fills a text row with its key and its EN string, returning the row.
 */
#include "game/dbvos/TextRow.h"

namespace maid {

TextRow& TextRow::init(int32_t id, std::string name, std::string EN)
{
    initKey(id, std::move(name));
    this->EN = std::move(EN);
    return *this;
}

} // namespace maid
