// The generated asset folder holds every picture and font the game can ask for, listed in the manifest.
#include "PackagedAssets.h"

#include "game/enums/AccessoryEnum.h"
#include "game/enums/HairAccessoryEnum.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using maid::test::packagedAssets;
using maid::test::packagedEntries;
using pf::assets::AssetType;

// rfind with a start of 0 can only match at position 0, so this is a prefix test that never scans
// the rest of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(PackagedAssets, EveryManifestEntryIsAFileOfItsKind)
{
    // The lower bound catches an empty or cut manifest, on which the loop below would pass without
    // checking anything.
    ASSERT_GT(packagedEntries().size(), 150u);
    for (const auto& entry : packagedEntries()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(packagedAssets().folder() / entry.path)) << entry.id;
        // "img/" and ".png" make 8 characters, so a picture id needs a stem of at least one
        // character; every other entry must be a font.
        bool picture
            = startsWith(entry.id, "img/") && entry.id.size() > 8 && entry.id.substr(entry.id.size() - 4) == ".png";
        EXPECT_EQ(entry.type, picture ? AssetType::IMAGE : AssetType::FONT) << entry.id;
    }
}

TEST(PackagedAssets, TheThreeFontsLoadUnderTheirIds)
{
    for (const char* id : { "fonts/alegreya-regular.ttf", "fonts/gabriola.ttf", "fonts/lucon.ttf" }) {
        // ASSERT ends the test at the first font missing, before loadFont is called for it.
        ASSERT_TRUE(packagedAssets().exists(id, AssetType::FONT)) << id;
        EXPECT_FALSE(packagedAssets().loadFont(id)->fontName().empty()) << id;
    }
}

TEST(PackagedAssets, LayerSheetsHoldBothFrameGridsForEveryAccessory)
{
    // The sheets come from three sources: the skin and glasses templates, one hair-accessory
    // template per enum name, and every packaged hair and outfit entry.
    std::vector<std::string> sheets
        = { "img/skin/skin_pale.png", maid::AccessoryUtil::getTemplate(maid::AccessoryEnum::Glasses) };
    // Each index is cast straight to the enum, so this treats the values as running from 0 with
    // one value per name.
    for (size_t i = 0; i < maid::EnumConstructors<maid::HairAccessoryEnum>::names.size(); ++i)
        sheets.push_back(maid::HairAccessoryUtil::getTemplate(static_cast<maid::HairAccessoryEnum>(i)));
    for (const auto& entry : packagedEntries()) {
        if (startsWith(entry.id, "img/hair/") || startsWith(entry.id, "img/outfit/"))
            sheets.push_back(entry.id);
    }
    for (const auto& sheet : sheets) {
        ASSERT_TRUE(maid::test::isPackagedPicture(sheet)) << sheet;
        auto [width, height] = maid::test::pictureSize(sheet);
        // Walk grid 4 by 4 cells of 64 by 96 at (0, 0); pose grid 2 by 2 cells of 127 by 192 at x 256.
        EXPECT_GE(width, 256 + 2 * 127) << sheet;
        // The bounds work out to a width of at least 510 and a height of at least 384, which is
        // also the pose grid's 2 times 192.
        EXPECT_GE(height, 4 * 96) << sheet;
    }
    // One sheet decoded by the game's own loader, to be sure the files are pictures it reads.
    auto skin = packagedAssets().loadBitmapData("img/skin/skin_pale.png");
    ASSERT_TRUE(skin);
    // The loader's decoded width must match the header read, which ties pictureSize to what the
    // game itself sees.
    EXPECT_EQ(skin->width(), maid::test::pictureSize("img/skin/skin_pale.png").first);
}

TEST(PackagedAssets, MapsFillTheMapScreen)
{
    int maps = 0;
    for (const auto& entry : packagedEntries()) {
        // The three badges sit in the maps folder but are not maps, so they are neither
        // size-checked nor counted.
        bool badge = entry.id == "img/maps/marker.png" || entry.id == "img/maps/owned.png"
            || entry.id == "img/maps/for_sale.png";
        if (!startsWith(entry.id, "img/maps/") || badge)
            continue;
        // pictureSize returns the pair (width, height), so every map must be exactly 960 by 540.
        EXPECT_EQ(maid::test::pictureSize(entry.id), std::make_pair(960, 540)) << entry.id;
        ++maps;
    }
    EXPECT_EQ(maps, 15) << "the world, Europe, Great Britain and its twelve regions";
}

} // namespace
