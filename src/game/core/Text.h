#pragma once

#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace maid {

// The text-field factory and number formatting for display texts.
struct Text {
    // A field in the packaged font at `fontPath` (its family when the font cannot be loaded:
    // the default one), with its default format also applied to its empty text. It wraps its
    // lines, ignores the pointer and cannot be selected. Throws for an unknown alignment name.
    static std::shared_ptr<pf::display::TextField> makeTextField(
        const std::string& fontPath, int size, int colour, const std::string& align, bool bold = false);

    // `number` rounded half up to `decimals` places, the integer digits grouped by three.
    // With `commaDecimal` the decimal mark is "," and the separator "."; otherwise the reverse.
    static std::string numberFormat(
        double number, int decimals = 2, bool padDecimals = false, bool commaDecimal = true);
    // A whole amount with "," between groups of three digits: 1,234,567.
    static std::string formatInThousands(double number);
};

} // namespace maid
