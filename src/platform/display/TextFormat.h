#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pf::display {

enum class TextFormatAlign { Left, Center, Right, Justify };

// "left", "center", "right" or "justify"; throws for any other name.
TextFormatAlign textFormatAlignFromName(std::string_view name);

// How a text field's text looks. `font` is a family name (a packaged font's fontName).
struct TextFormat {
    std::string font;
    double size = 12; // pixels
    uint32_t color = 0x000000;
    bool bold = false;
    TextFormatAlign align = TextFormatAlign::Left;
    double leading = 0; // extra pixels between lines

    bool operator==(const TextFormat&) const = default;
};

} // namespace pf::display
