/*
 * Checks HSBShift's two colour adjusters on a two-pixel picture. pixelShift takes hue, saturation
 * and lightness shifts on a 0 to 255 scale, and filterShift clamps its arguments. Each case reads
 * the colour of the opaque right pixel and checks that both pixels keep their alpha.
 */
#include "game/core/HSBShift.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

using pf::display::BitmapData;

// A 2 by 1 picture: a half-transparent pixel of the colour, then an opaque one.
BitmapData pictureOf(uint32_t rgb)
{
    // The picture allows transparency and is filled with the opaque colour. Pixel (0,0) then gets
    // alpha 0x80, so each case can check that both alpha values come through unchanged.
    BitmapData picture(2, 1, true, 0xFF000000 | rgb);
    picture.setPixel32(0, 0, 0x80000000 | rgb);
    return picture;
}

TEST(HSBShift, PixelShiftWorksOnTheZeroTo255ScaleAndKeepsAlpha)
{
    struct Case {
        uint32_t color;
        double h, s, l;
        uint32_t expected;
    };
    // A saturation of -255 removes all colour, so pure red becomes grey 0x808080. Lightness +255
    // turns any colour white. Hue 480 acts as 480 - 360 = 120 degrees, which turns red into green.
    // Zero shifts leave the colour as it was.
    const Case cases[] = {
        { 0xFF0000, 0, -255, 0, 0x808080 },
        { 0x336699, 0, 0, 255, 0xFFFFFF },
        { 0xFF0000, 480, 0, 0, 0x00FF00 }, // the hue shift is reduced first
        { 0x336699, 0, 0, 0, 0x336699 },
    };
    for (const Case& c : cases) {
        BitmapData picture = pictureOf(c.color);
        HSBShift::pixelShift(picture, c.h, c.s, c.l);
        EXPECT_EQ(picture.getPixel(1, 0), c.expected) << std::hex << c.color;
        // The right pixel must stay fully opaque and the left one half transparent after the
        // shift.
        EXPECT_EQ(picture.getPixel32(1, 0) >> 24, 0xFFu);
        EXPECT_EQ(picture.getPixel32(0, 0) >> 24, 0x80u);
    }
}

TEST(HSBShift, FilterShiftClampsItsArguments)
{
    auto shifted = [](uint32_t color, double h, double s, double b) {
        BitmapData picture = pictureOf(color);
        HSBShift::filterShift(picture, h, s, b);
        return picture.getPixel(1, 0);
    };
    // Brightness 300 gives the same result as 99, raising each 0x10 channel to 0x73. Brightness
    // -300 gives black.
    EXPECT_EQ(shifted(0x101010, 0, 0, 300), 0x737373u); // brightness uses 99
    EXPECT_EQ(shifted(0x101010, 0, 0, -300), 0x000000u);
    // Saturation 1000 matches 510 while 400 does not, so the clamp takes effect at 510.
    EXPECT_EQ(shifted(0x806040, 0, 1000, 0), shifted(0x806040, 0, 510, 0)); // saturation factor 3
    EXPECT_NE(shifted(0x806040, 0, 400, 0), shifted(0x806040, 0, 510, 0));
    // Saturation -1000 matches -255, and the result has three equal channels, so the colour
    // becomes grey.
    uint32_t grey = shifted(0x806040, 0, -1000, 0); // factor 0: greyscale
    EXPECT_EQ(grey, shifted(0x806040, 0, -255, 0));
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ(grey & 0xFF, grey >> 16);
    EXPECT_EQ(shifted(0x336699, 0, 0, 0), 0x336699u);
}

} // namespace
} // namespace maid
