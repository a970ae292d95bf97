// The generated asset folder holds every picture and font the game can ask for, listed in the manifest.
#include "game/enums/AccessoryEnum.h"
#include "game/enums/HairAccessoryEnum.h"
#include "platform/serial/Unserializer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string path;
    std::string type;
};

class PackagedAssetsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(fs::path(QUENMOOR_ASSET_DIR) / "manifest", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        pf::serial::Resolver resolver;
        resolver.allowClass("openfl.AssetData", { "id", "path", "type" });
        resolver.allowEnum(
            "openfl.AssetType", { "BINARY", "FONT", "IMAGE", "MOVIE_CLIP", "MUSIC", "SOUND", "TEMPLATE", "TEXT" });
        pf::rt::Dynamic manifest = pf::serial::Unserializer::run(text.str(), resolver);
        for (const auto& item : manifest.asArray()) {
            const auto& fields = item.asInstance().fields;
            s_entries[fields.at("id").asString()]
                = { fields.at("path").asString(), fields.at("type").asEnum().constructor };
        }
    }

    // Width and height from a PNG file's header.
    static std::pair<int, int> pngSize(const std::string& id)
    {
        std::ifstream in(fs::path(QUENMOOR_ASSET_DIR) / s_entries.at(id).path, std::ios::binary);
        std::array<unsigned char, 24> header {};
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        auto word
            = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
        return { word(16), word(20) };
    }

    static void expectImage(const std::string& id)
    {
        ASSERT_TRUE(s_entries.count(id)) << id << " is not in the manifest";
        EXPECT_EQ(s_entries.at(id).type, "IMAGE") << id;
    }

    static inline std::map<std::string, Entry> s_entries;
};

TEST_F(PackagedAssetsTest, EveryManifestEntryIsAFileOfItsKind)
{
    ASSERT_GT(s_entries.size(), 150u);
    for (const auto& [id, entry] : s_entries) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(QUENMOOR_ASSET_DIR) / entry.path)) << id << " -> " << entry.path;
        bool picture = id.rfind("img/", 0) == 0 && id.size() > 4 && id.substr(id.size() - 4) == ".png";
        EXPECT_EQ(entry.type, picture ? "IMAGE" : "FONT") << id;
    }
}

TEST_F(PackagedAssetsTest, TheThreeFontsAreListedUnderTheirIds)
{
    for (const char* id : { "fonts/alegreya-regular.ttf", "fonts/gabriola.ttf", "fonts/lucon.ttf" }) {
        ASSERT_TRUE(s_entries.count(id)) << id;
        EXPECT_EQ(s_entries.at(id).type, "FONT");
        EXPECT_GT(fs::file_size(fs::path(QUENMOOR_ASSET_DIR) / s_entries.at(id).path), 10000u) << id;
    }
}

TEST_F(PackagedAssetsTest, AccessorySheetsExistForEveryAccessoryOnTheFrameGrid)
{
    std::vector<std::string> sheets
        = { "img/skin/skin_pale.png", maid::AccessoryUtil::getTemplate(maid::AccessoryEnum::Glasses) };
    for (size_t i = 0; i < maid::EnumConstructors<maid::HairAccessoryEnum>::names.size(); ++i)
        sheets.push_back(maid::HairAccessoryUtil::getTemplate(static_cast<maid::HairAccessoryEnum>(i)));
    for (const auto& sheet : sheets) {
        expectImage(sheet);
        auto [width, height] = pngSize(sheet);
        EXPECT_GE(width, 510) << sheet;
        EXPECT_GE(height, 384) << sheet;
    }
}

TEST_F(PackagedAssetsTest, LayerSheetsAndMapsHaveTheSizesTheirRenderersNeed)
{
    for (const auto& [id, entry] : s_entries) {
        bool layer = id.rfind("img/hair/", 0) == 0 || id.rfind("img/outfit/", 0) == 0;
        if (layer) {
            EXPECT_EQ(pngSize(id), std::make_pair(510, 384)) << id;
        } else if (id.rfind("img/maps/", 0) == 0 && pngSize(id).first > 100) {
            EXPECT_EQ(pngSize(id), std::make_pair(960, 540)) << id;
        }
    }
}

} // namespace
