/*
 * Builds text fields that share one format and turns numbers into grouped display strings.
 * makeTextField writes a single TextFormat as both the default and the current format, then sets
 * the field's interaction flags. numberFormat scales and rounds the number, prints it, splits the
 * result at the point and groups the integer digits from the right.
 */
#include "game/core/Text.h"

#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"

#include <cmath>
#include <stdexcept>

namespace maid {

std::shared_ptr<pf::display::TextField> Text::makeTextField(
    const std::string& fontPath, int size, int colour, const std::string& align, bool bold)
{
    auto field = std::make_shared<pf::display::TextField>();
    pf::display::TextFormat format = field->defaultTextFormat();
    if (auto font = pf::assets::Assets::getFont(fontPath))
        format.font = font->fontName();
    format.size = size;
    // Only the low 24 bits are kept, so any bits above the three colour bytes are dropped.
    format.color = static_cast<uint32_t>(colour) & 0xFFFFFF;
    format.align = pf::display::textFormatAlignFromName(align);
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    field->setEmbedFonts(true);
    field->setMouseEnabled(false);
    field->setSelectable(false);
    field->setWordWrap(true);
    return field;
}

std::string Text::numberFormat(double number, int decimals, bool padDecimals, bool commaDecimal)
{
    if (decimals < 0 || decimals > 4)
        throw std::runtime_error("Number format supports 0 to 4 decimals, not " + pf::rt::formatInt(decimals));
    std::string mark = commaDecimal ? "," : ".";
    std::string separator = commaDecimal ? "." : ",";
    double scale = std::pow(10.0, decimals);
    int32_t scaled = pf::rt::roundToInt(number * scale);
    // Rounding is done on the scaled integer: 2.346 with two decimals becomes 234.6, which rounds
    // to 235 and prints from 2.35.
    std::string digits = pf::rt::formatFloat(scaled / scale);

    std::string integerPart = digits;
    std::string built;
    if (auto point = digits.find('.'); point != std::string::npos) {
        integerPart = digits.substr(0, point);
        built = mark + digits.substr(point + 1);
    } else if (padDecimals) {
        built = mark;
    }
    if (padDecimals) {
        // The count leaves out the mark itself, so ",5" with decimals 2 is padded to ",50".
        while (static_cast<int>(built.size() - mark.size()) < decimals)
            built += "0";
    }

    // A leading minus is not counted as a digit, so "-123" is never split into "-,123".
    size_t firstDigit = (!integerPart.empty() && integerPart[0] == '-') ? 1 : 0;
    // For "1234" with commaDecimal, "234" is moved to the front of built behind a "." and "1"
    // remains, which gives "1.234".
    while (integerPart.size() - firstDigit > 3) {
        built = separator + integerPart.substr(integerPart.size() - 3) + built;
        integerPart.resize(integerPart.size() - 3);
    }
    return integerPart + built;
}

std::string Text::formatInThousands(double number) { return numberFormat(number, 0, false, false); }

} // namespace maid
