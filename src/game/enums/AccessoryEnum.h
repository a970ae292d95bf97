#pragma once

#include "game/enums/EnumConstructors.h"

namespace maid {

// The accessory a maid wears (a maid without one holds none); saved by constructor name.
enum class AccessoryEnum { Glasses };

template <> struct EnumConstructors<AccessoryEnum> {
    static constexpr std::array<std::string_view, 1> names { "Glasses" };
};

struct AccessoryUtil {
    // Path of the picture sheet that draws the accessory.
    static std::string getTemplate(AccessoryEnum accessory);
};

} // namespace maid
