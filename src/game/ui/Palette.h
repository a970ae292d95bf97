#pragma once

#include <cstdint>

namespace maid::palette {

// Colours and asset rows that more than one screen or component uses.
constexpr int32_t WHITE = 0xFFFFFF;
// The line around the screens' blue panels.
constexpr int32_t PANEL_LINE = 0x3A81BA;
// The household estate's icon: the picture an estate icon starts from before an estate is shown.
constexpr int32_t HOUSEHOLD_ICON_ASSET = 32;

} // namespace maid::palette
