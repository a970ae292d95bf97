#pragma once

#include "game/enums/EnumConstructors.h"

namespace maid {

// The hair accessory a maid wears; saved by constructor name.
enum class HairAccessoryEnum { MaidBand, MaidCap, MaidRibbon, RedRibbon, YellowRibbon };

template <> struct EnumConstructors<HairAccessoryEnum> {
    static constexpr std::array<std::string_view, 5> names { "MaidBand", "MaidCap", "MaidRibbon", "RedRibbon",
        "YellowRibbon" };
};

struct HairAccessoryUtil {
    // Path of the picture sheet that draws the accessory.
    static std::string getTemplate(HairAccessoryEnum accessory);
};

} // namespace maid
