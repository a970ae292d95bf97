/*
 * Pins down how values become text and how text becomes numbers. Floats are formatted to ten
 * significant digits, integers and floats are parsed from a leading prefix, and float-to-int
 * conversions clamp instead of overflowing.
 */
#include "platform/runtime/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pf::rt {
namespace {

TEST(ValueText, FormatsNumbers)
{
    EXPECT_EQ(formatFloat(3.0), "3");
    EXPECT_EQ(formatFloat(1.0 / 3.0), "0.3333333333");
    EXPECT_EQ(formatFloat(1e20), "1e+20");
    EXPECT_EQ(formatInt(-42), "-42");
    EXPECT_EQ(formatBool(true), "true");
}

TEST(ValueText, ParsesIntegers)
{
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // Only a leading number is read and the rest is ignored: "3.7" gives 3, and "0xFFFFFFFF" wraps
    // to -1 in 32 bits. A bare sign, or "0x" with no digits, gives nothing.
    const Case cases[] = {
        { " -5", -5 },
        { "0x1A", 26 },
        { "0X1a", 26 },
        { "12abc", 12 },
        { "3.7", 3 },
        { "abc", std::nullopt },
        { "", std::nullopt },
        { "+8", 8 },
        { "0x", std::nullopt },
        { "-", std::nullopt },
        { "0xFFFFFFFF", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(c.text), c.expected) << c.text;
}

TEST(ValueText, ParsesFloats)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Floats take no hex form, so "0x10" reads only its 0; "1e" reads 1 because its exponent has
    // no digits.
    const Case cases[] = {
        { "12.5kg", 12.5 },
        { " -2e3x", -2000 },
        { ".5", 0.5 },
        { "3", 3 },
        { "1e", 1 },
        { "0x10", 0 },
        { "7.", 7 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parseFloat(c.text), c.expected) << c.text;
    for (const char* text : { "abc", "", "inf", "nan", "-", "." })
        EXPECT_TRUE(std::isnan(parseFloat(text))) << text;
}

TEST(ValueText, TruncatesAndRoundsWithoutUndefinedBehaviour)
{
    EXPECT_EQ(truncToInt(-2.7), -2);
    EXPECT_EQ(truncToInt(2.7), 2);
    // Halves round upward: 2.5 gives 3 and -2.5 gives -2.
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -2);
    // NaN becomes 0, and values beyond the int32 range clamp to its limits.
    EXPECT_EQ(truncToInt(std::nan("")), 0);
    EXPECT_EQ(truncToInt(1e300), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(truncToInt(-1e300), std::numeric_limits<int32_t>::min());
}

} // namespace
} // namespace pf::rt
