/*
 * Maps each accessory to its picture sheet under img/accessory/ by the value's index; an index
 * past the table throws std::out_of_range.
 */
#include "game/enums/AccessoryEnum.h"

namespace maid {

std::string AccessoryUtil::getTemplate(AccessoryEnum accessory)
{
    static constexpr std::array<std::string_view, 1> files { "accessory_glasses.png" };
    return "img/accessory/" + std::string(files.at(enumIndex(accessory)));
}

} // namespace maid
