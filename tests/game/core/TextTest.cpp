#include "game/core/Text.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

struct FormatCase {
    double number;
    int decimals;
    bool padDecimals;
    bool commaDecimal;
    const char* expected;
};

TEST(Text, NumberFormatRoundsHalfUpAndGroupsThousands)
{
    const FormatCase cases[] = {
        { 1234.5, 2, false, true, "1.234,5" },
        { 1234.5, 2, true, true, "1.234,50" },
        { 1234.5, 2, true, false, "1,234.50" },
        { 0.125, 2, false, true, "0,13" },
        { -0.125, 2, false, true, "-0,12" },
        { 1.005, 2, true, true, "1,00" }, // 1.005 * 100 lies just below 100.5
        { 12345.678, 1, false, true, "12.345,7" },
        { -0.4, 0, false, true, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::numberFormat(c.number, c.decimals, c.padDecimals, c.commaDecimal), c.expected) << c.number;
}

TEST(Text, FormatInThousandsWritesWholeAmounts)
{
    const std::pair<double, const char*> cases[] = {
        { 1234567, "1,234,567" },
        { 999.5, "1,000" },
        { -1234.5, "-1,234" },
        { 123, "123" },
        { -123456, "-123,456" },
        { 26400, "26,400" },
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Text::formatInThousands(number), expected) << number;
}

TEST(Text, NumberFormatRefusesDecimalsItCannotScale) { EXPECT_THROW(Text::numberFormat(1.0, 9), std::runtime_error); }

} // namespace
} // namespace maid
