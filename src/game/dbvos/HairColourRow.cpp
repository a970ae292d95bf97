/*
 * Fills a hair-colour row with a path fragment and three colour numbers stored as doubles.
 */
#include "game/dbvos/HairColourRow.h"

namespace maid {

HairColourRow& HairColourRow::init(
    int32_t id, std::string name, std::string path, double hue, double sat, double brightness)
{
    // The path is moved in; the numbers are stored as given, with no check on their range.
    initKey(id, std::move(name));
    this->path = std::move(path);
    this->hue = hue;
    this->sat = sat;
    this->brightness = brightness;
    return *this;
}

} // namespace maid
