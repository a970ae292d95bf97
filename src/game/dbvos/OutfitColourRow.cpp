/*
 * Fills an outfit colour row: its key, then path, hue, sat and brightness as given, with no range
 * check; returns the row so calls can chain.
 */
#include "game/dbvos/OutfitColourRow.h"

namespace maid {

OutfitColourRow& OutfitColourRow::init(
    int32_t id, std::string name, std::string path, int32_t hue, int32_t sat, int32_t brightness)
{
    initKey(id, std::move(name));
    this->path = std::move(path);
    this->hue = hue;
    this->sat = sat;
    this->brightness = brightness;
    return *this;
}

} // namespace maid
