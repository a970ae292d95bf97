/*
 * Tests ColorMatrixFilter. The filter maps each pixel's unmultiplied channels through rows of
 * factors and offsets, clamps the results into bytes, and writes them into a region of a target
 * picture, which may be the source itself.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <gtest/gtest.h>

namespace pf::display {
namespace {

// Each group of five gives one output channel as factors of red, green, blue and alpha plus an
// offset. These rows give 255 minus each colour and keep alpha.
constexpr std::array<double, 20> INVERT { -1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0 };

TEST(ColorMatrixFilter, ChannelsAreClampedIntoBytes)
{
    std::array<double, 20> boost { 2, 0, 0, 0, 0, 0, 1, 0, 0, -300, 0, 0, 1, 0, 0.4, 0, 0, 0, 1, 0 };
    ColorMatrixFilter filter(boost);
    // Traced from 0xFFC01010: red 2 × 192 = 384 clamps to 255, green 16 − 300 clamps to 0, blue 16
    // + 0.4 comes back as 16, and alpha stays 255.
    EXPECT_EQ(filter.filterPixel(0xFFC01010), 0xFFFF0010u);
}

TEST(ColorMatrixFilter, AppliesToARegionOfAPictureInPlace)
{
    BitmapData picture(3, 2, true, 0xFF102030);
    picture.setPixel32(0, 0, 0x80FF0000);
    ColorMatrixFilter(INVERT).apply(picture, { 0, 0, 2, 1 }, { 0, 0 }, picture);
    EXPECT_EQ(picture.getPixel32(0, 0), 0x8000FFFFu); // alpha kept, colours inverted unmultiplied
    EXPECT_EQ(picture.getPixel32(1, 0), 0xFFEFDFCFu);
    EXPECT_EQ(picture.getPixel32(2, 0), 0xFF102030u); // outside the region
    EXPECT_EQ(picture.getPixel32(0, 1), 0xFF102030u);
}

TEST(ColorMatrixFilter, RegionsOutsideEitherPictureAreClipped)
{
    BitmapData source(2, 2, true, 0xFF000000);
    BitmapData target(2, 2, true, 0xFF123456);
    ColorMatrixFilter filter(INVERT);
    // A region starting at (-1, -1) keeps only source pixel (0, 0), which lands one step in at
    // target (1, 1); black inverts to white.
    filter.apply(source, { -1, -1, 2, 2 }, { 0, 0 }, target);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFFFFFFFFu); // source (0, 0) lands where it would have
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF123456u);
    // Huge sizes and offsets, and a region wholly off the source, must change nothing and must not
    // fail.
    filter.apply(source, { 0, 0, 1e12, 1e12 }, { 1e12, -1e12 }, target);
    filter.apply(source, { 5, 5, 2, 2 }, { 0, 0 }, target);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF123456u);
}

} // namespace
} // namespace pf::display
