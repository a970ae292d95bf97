/*
 * Fills an outfit type row with its key and picture path, returning the row.
 */
#include "game/dbvos/OutfitTypeRow.h"

namespace maid {

OutfitTypeRow& OutfitTypeRow::init(int32_t id, std::string name, std::string path)
{
    initKey(id, std::move(name));
    this->path = std::move(path);
    return *this;
}

} // namespace maid
