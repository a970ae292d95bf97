#include "game/core/ColorConverter.h"
#include "game/core/HSBShift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace maid {
namespace {

TEST(ColorConverter, PackedColoursAndRecords)
{
    RGB orange = ColorConverter::toRGB(0xFF8000);
    EXPECT_DOUBLE_EQ(orange.r, 1);
    EXPECT_DOUBLE_EQ(orange.g, 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange.b, 0);
    EXPECT_EQ(ColorConverter::toInt(orange), 0xFF8000);
    EXPECT_EQ(ColorConverter::toInt({ 1, 0.5, 0 }), 0xFF8000); // 0.5 × 255 + 0.5 = 128
    EXPECT_EQ(ColorConverter::toInt({ 1.2, 0, 0 }), 0x1320000); // nothing clamped
    EXPECT_EQ(ColorConverter::toInt({ 0, 0, -1 }), -255);
    EXPECT_DOUBLE_EQ(ColorConverter::maxRGB({ 0.2, 0.9, 0.4 }), 0.9);
    EXPECT_DOUBLE_EQ(ColorConverter::minRGB({ 0.2, 0.9, 0.4 }), 0.2);
}

TEST(ColorConverter, HueSaturationLightnessAndBack)
{
    struct Case {
        int32_t color;
        double h, s, l;
    };
    const Case cases[] = {
        { 0xFF0000, 0, 1, 0.5 },
        { 0xFFFF00, 60, 1, 0.5 }, // the red test comes first
        { 0x00FF00, 120, 1, 0.5 },
        { 0x0000FF, 240, 1, 0.5 },
        { 0x808080, 0, 0, 128 / 255.0 },
        { 0xFF00FF, 300, 1, 0.5 },
        { 0x336699, 210, 0.5, 0.4 },
    };
    for (const Case& c : cases) {
        HSL hsl = ColorConverter::rgb2hsl(ColorConverter::toRGB(c.color));
        EXPECT_NEAR(hsl.h, c.h, 1e-9) << std::hex << c.color;
        EXPECT_NEAR(hsl.s, c.s, 1e-9) << std::hex << c.color;
        EXPECT_NEAR(hsl.l, c.l, 1e-9) << std::hex << c.color;
        EXPECT_EQ(ColorConverter::toInt(ColorConverter::hsl2rgb(hsl)), c.color);
    }
}

TEST(ColorConverter, HueSaturationValueAndBack)
{
    HSV orange = ColorConverter::rgb2hsv(ColorConverter::toRGB(0xFF8000));
    EXPECT_DOUBLE_EQ(orange.h, 60 * 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange.s, 1);
    EXPECT_DOUBLE_EQ(orange.v, 1);
    HSV black = ColorConverter::rgb2hsv({ 0, 0, 0 });
    EXPECT_EQ(black.h, 0);
    EXPECT_EQ(black.s, 0);
    EXPECT_EQ(black.v, 0);
    for (int32_t color : { 0xFF8000, 0x336699, 0x00FF00, 0xFF00FF, 0x123456, 0xFFFFFF }) {
        EXPECT_EQ(ColorConverter::toInt(ColorConverter::hsv2rgb(ColorConverter::rgb2hsv(ColorConverter::toRGB(color)))),
            color)
            << std::hex << color;
        EXPECT_EQ(ColorConverter::toInt(ColorConverter::hsl2rgb(ColorConverter::hsv2hsl(
                      ColorConverter::hsl2hsv(ColorConverter::rgb2hsl(ColorConverter::toRGB(color)))))),
            color);
    }
    EXPECT_EQ(ColorConverter::toInt(ColorConverter::hsv2rgb({ -60, 1, 1 })), 0xFF00FF); // a negative hue wraps
    RGB none = ColorConverter::hsv2rgb({ std::numeric_limits<double>::quiet_NaN(), 1, 1 });
    EXPECT_EQ(ColorConverter::toInt(none), 0);
}

TEST(ColorConverter, AHueBelowMinus240LeavesBlueOutOfRange)
{
    RGB rgb = ColorConverter::hsl2rgb({ -300, 1, 0.5 });
    EXPECT_NEAR(rgb.b, -1, 1e-9);
    EXPECT_NEAR(rgb.r, 1, 1e-9);
    EXPECT_NEAR(rgb.g, 1, 1e-9);
    EXPECT_LE(rgb.r, 1);
    EXPECT_LE(rgb.g, 1);
}

TEST(HSBShift, ShiftPixel)
{
    struct Case {
        int32_t color;
        double h, s, l;
        int32_t expected;
    };
    const Case cases[] = {
        { 0xFF0000, 120, 0, 0, 0x00FF00 },
        { 0xFF0000, -120, 0, 0, 0x0000FF }, // a negative reduced hue is accepted
        { 0x0000FF, -300, 0, 0, 0xFF00FF },
        { 0xFF0000, 0, -1, 0, 0x808080 },
        { 0x336699, 0, 0, 1, 0xFFFFFF }, // fractions: 1 takes the lightness to white
        { 0x336699, 0, 0, -1, 0x000000 },
        { 0x336699, 720, 0, 0, 0x336699 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HSBShift::shiftPixel(c.color, c.h, c.s, c.l), c.expected) << std::hex << c.color << " " << c.h;
}

TEST(HSBShift, Constrain)
{
    EXPECT_EQ(HSBShift::constrain(-5, 0, 1), 0);
    EXPECT_EQ(HSBShift::constrain(5, 0, 1), 1);
    EXPECT_EQ(HSBShift::constrain(0.5, 0, 1), 0.5);
    EXPECT_EQ(HSBShift::constrain(5, 10, 0), 0); // min above max: max
    EXPECT_TRUE(std::isnan(HSBShift::constrain(std::nan(""), 0, 1)));
}

} // namespace
} // namespace maid
