#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

namespace pf::display {
namespace {

TEST(BitmapData, KeepsPlainColoursThroughPremultipliedPixels)
{
    BitmapData bitmap(4, 4, true, 0x80FF0000);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(bitmap.getPixel(0, 0), 0xFF0000u);
    bitmap.setPixel(1, 1, 0x00FF00); // keeps the alpha
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0x8000FF00u);
    EXPECT_EQ(bitmap.getPixel32(9, 9), 0u); // outside: nothing
    bitmap.setPixel32(-1, 0, 0xFFFFFFFF);

    BitmapData opaque(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);

    // A transparent fill keeps no colour: 0x000000FF reads back as nothing at all.
    BitmapData clear(2, 2, true, 0x000000FF);
    EXPECT_EQ(clear.getPixel32(0, 0), 0u);

    EXPECT_THROW(BitmapData(0, 5), std::runtime_error);
    EXPECT_THROW(BitmapData(5, BitmapData::MAX_SIDE + 1), std::runtime_error);
}

TEST(BitmapData, CopyPixelsMergesAlphaOntoATransparentFillWithoutFringe)
{
    BitmapData layer(2, 1, true, 0);
    layer.setPixel32(0, 0, 0x80FF0000); // a half-transparent red edge
    layer.setPixel32(1, 0, 0xFF00FF00);

    BitmapData target(2, 1, true, 0x000000FF);
    target.copyPixels(layer, layer.rect(), { 0, 0 }, true);
    EXPECT_EQ(target.getPixel32(0, 0), 0x80FF0000u); // no blue from the fill
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF00FF00u);

    // A second layer over the first: transparent parts leave the layer below, opaque ones cover it.
    BitmapData over(2, 1, true, 0);
    over.setPixel32(1, 0, 0xFF0000FF);
    target.copyPixels(over, over.rect(), { 0, 0 }, true);
    EXPECT_EQ(target.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF0000FFu);

    // Without merging, the copy replaces alpha too.
    target.copyPixels(over, over.rect(), { 0, 0 }, false);
    EXPECT_EQ(target.getPixel32(0, 0), 0u);

    // Half over half: alpha adds as "over" does.
    BitmapData half(1, 1, true, 0x800000FF);
    BitmapData base(1, 1, true, 0x80FF0000);
    base.copyPixels(half, half.rect(), { 0, 0 }, true);
    uint32_t merged = base.getPixel32(0, 0);
    EXPECT_EQ(merged >> 24, 0xC0u);
    EXPECT_NEAR(double((merged >> 16) & 0xFF), 85, 2);
    EXPECT_NEAR(double(merged & 0xFF), 170, 2);
}

TEST(BitmapData, CopyPixelsClipsToBothPictures)
{
    BitmapData sheet(4, 4, true, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sheet.setPixel32(x, y, 0xFF000000 | uint32_t(y * 4 + x));

    struct Case {
        Rectangle source;
        Point destination;
        int x, y; // a target pixel to check
        uint32_t expected;
    };
    const Case cases[] = {
        { { 2, 2, 2, 2 }, { 0, 0 }, 1, 1, 0xFF00000F }, // a cell to the corner
        { { 2, 2, 4, 4 }, { 0, 0 }, 2, 2, 0xFFFFFFFF }, // the part beyond the sheet copies nothing
        { { -1, 0, 2, 1 }, { 0, 0 }, 1, 0, 0xFF000000 }, // the part before the sheet is skipped, not shifted
        { { 0, 0, 4, 4 }, { -3, -3 }, 0, 0, 0xFF00000F }, // a negative destination
        { { 0, 0, 4, 4 }, { 3, 3 }, 3, 3, 0xFF000000 }, // past the target's edge
    };
    for (const auto& c : cases) {
        BitmapData target(4, 4, true, 0xFFFFFFFF);
        target.copyPixels(sheet, c.source, c.destination);
        EXPECT_EQ(target.getPixel32(c.x, c.y), c.expected) << c.source.x << "," << c.source.y;
    }
}

} // namespace
} // namespace pf::display
