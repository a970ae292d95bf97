#pragma once

#include <string>

namespace maid {

// Number formatting for display texts.
struct Text {
    // `number` rounded half up to `decimals` places, the integer digits grouped by three.
    // With `commaDecimal` the decimal mark is "," and the separator "."; otherwise the reverse.
    static std::string numberFormat(
        double number, int decimals = 2, bool padDecimals = false, bool commaDecimal = true);
    // A whole amount with "," between groups of three digits: 1,234,567.
    static std::string formatInThousands(double number);
};

} // namespace maid
