#pragma once

#include "game/enums/EnumConstructors.h"

namespace maid {

// The facing of a maid figure on screen.
enum class WalkDirectionEnum { NORTH, EAST, SOUTH, WEST };

template <> struct EnumConstructors<WalkDirectionEnum> {
    static constexpr std::array<std::string_view, 4> names { "NORTH", "EAST", "SOUTH", "WEST" };
};

} // namespace maid
