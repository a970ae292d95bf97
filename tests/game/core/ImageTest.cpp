/*
 * Checks that Image cuts regions out of packaged pictures and fills every pixel outside the
 * picture with opaque white. The test points the global Assets library at the packaged asset
 * folder, picks a picture of at least 20 by 20 pixels and compares region pixels with the source
 * one by one. It also covers an offset placement and a path that does not exist, then clears the
 * library.
 */
#include "game/core/Image.h"

#include "game/assets/PackagedAssets.h"
#include "platform/assets/Assets.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

using pf::assets::Assets;

// Some packaged picture at least 20 pixels wide and high.
std::string somePicture()
{
    // Returns the first packaged picture, in entry order, that is at least 20 pixels in each
    // direction. It returns an empty string if there is none, which the ASSERT in the test
    // catches.
    for (const auto& entry : test::packagedEntries()) {
        if (!test::isPackagedPicture(entry.id))
            continue;
        auto [width, height] = test::pictureSize(entry.id);
        if (width >= 20 && height >= 20)
            return entry.id;
    }
    return {};
}

TEST(Image, ARegionPastThePicturesEdgeStaysOpaqueWhite)
{
    Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(test::packagedAssets().folder()));
    std::string id = somePicture();
    ASSERT_FALSE(id.empty());
    auto source = Assets::getBitmapData(id);
    ASSERT_TRUE(source);
    // With left set to width - 10, a region 20 wide has 10 columns inside the picture and 10
    // beyond its right edge.
    int left = source->width() - 10;

    auto region = Image::getImageRegion(id, left, 0, 20, 20);
    ASSERT_EQ(region->width(), 20);
    ASSERT_EQ(region->height(), 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(region->getPixel32(x, y), source->getPixel32(left + x, y)) << x << "," << y;
        for (int x = 10; x < 20; ++x)
            ASSERT_EQ(region->getPixel32(x, y), 0xFFFFFFFFu) << x << "," << y;
    }

    // The point (2,2) puts the source's origin at (2,2) in the result, so pixel (1,1) lies outside
    // the picture and is white.
    auto offset = Image::getImage(id, { 0, 0, 4, 4 }, pf::display::Point { 2, 2 });
    EXPECT_EQ(offset->getPixel32(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(offset->getPixel32(2, 2), source->getPixel32(0, 0));

    // A path with no asset still gives an image, filled with white, rather than a null pointer.
    auto missing = Image::getImageRegion("img/none/such.png", 0, 0, 3, 3);
    EXPECT_EQ(missing->getPixel32(1, 1), 0xFFFFFFFFu);
    // Clears the global library so later tests do not load from it.
    Assets::setLibrary(nullptr);
}

} // namespace
} // namespace maid
