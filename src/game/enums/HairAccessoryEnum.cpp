/*
 * Maps each hair accessory to its picture sheet under img/hair_accessory/. The file table follows
 * enum order, so MaidCap, at index 1, gives img/hair_accessory/accessory_maid_cap.png; a new enum
 * value needs its file at the same position.
 */
#include "game/enums/HairAccessoryEnum.h"

namespace maid {

std::string HairAccessoryUtil::getTemplate(HairAccessoryEnum accessory)
{
    static constexpr std::array<std::string_view, 5> files { "accessory_maid_band.png", "accessory_maid_cap.png",
        "accessory_maid_ribbon.png", "accessory_red_ribbon.png", "accessory_yellow_ribbon.png" };
    return "img/hair_accessory/" + std::string(files.at(enumIndex(accessory)));
}

} // namespace maid
