/*
 * Tests AssetLibrary and the global Assets getters against a manifest written into a temporary
 * folder. The fixture writes serialised manifest entries and PNG pictures, then builds an
 * AssetLibrary on that folder while capturing standard output. It installs the library with
 * Assets::setLibrary so that the static getters look through it. The tests cover how entries
 * answer by kind, how much of a damaged manifest is kept, picture caching, refused picture paths,
 * the font sizeScale field read by readManifest, and the packaged manifest of the build.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/Manifest.h"
#include "platform/render/CairoImage.h"
#include "platform/serial/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace pf::assets {
namespace {

namespace fs = std::filesystem;

// Builds one manifest entry as the serialiser sees it: an openfl.AssetData instance whose type is
// the openfl.AssetType enum value named by the given string, with no arguments.
rt::Dynamic entry(const std::string& id, const std::string& path, const std::string& type)
{
    return rt::Instance { "openfl.AssetData",
        { { "id", id }, { "path", path }, { "type", rt::EnumValue { "openfl.AssetType", type, {} } } } };
}

class AssetFolder : public ::testing::Test {
protected:
    // The process id in the folder name gives each test process its own folder.
    fs::path folder = fs::temp_directory_path() / ("quenmoor-assets-" + std::to_string(getpid()));

    void SetUp() override { fs::create_directories(folder / "img"); }
    void TearDown() override
    {
        // Clears the global library first, so that nothing reaches a library whose folder is about
        // to be deleted.
        Assets::setLibrary(nullptr);
        fs::remove_all(folder);
    }
    void writeManifest(const std::string& text) { std::ofstream(folder / "manifest", std::ios::binary) << text; }
    void writeManifest(const rt::Array& entries) { writeManifest(serial::Serializer::run(entries)); }
    // Writes a 3 by 2 picture filled with one ARGB colour as a PNG at the given path inside the
    // folder; the img subfolder already exists because SetUp creates it.
    void writePicture(const std::string& path, uint32_t argb)
    {
        display::BitmapData picture(3, 2, true, argb);
        render::writePng(picture, (folder / path).string());
    }
    // The library's notices on standard output while it reads.
    std::string readLibrary(std::shared_ptr<AssetLibrary>& library)
    {
        ::testing::internal::CaptureStdout();
        // The constructor reads the manifest, so any notice it prints lands in the capture.
        library = std::make_shared<AssetLibrary>(folder);
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(AssetFolder, ManifestEntriesAnswerByKind)
{
    writeManifest(rt::Array { entry("img/a.png", "img/a.png", "IMAGE"), entry("fonts/f.ttf", "fonts/f.ttf", "FONT"),
        entry("song", "music/song.ogg", "MUSIC"), entry("img/a.png", "img/b.png", "IMAGE") });
    std::shared_ptr<AssetLibrary> library;
    // A well-formed manifest prints nothing.
    EXPECT_EQ(readLibrary(library), "");
    // getPath answers with the entry's path, not its id. Two entries share the id img/a.png, and
    // the second one, with path img/b.png, is kept.
    EXPECT_EQ(library->getPath("img/a.png"), "img/b.png"); // the later entry wins
    EXPECT_EQ(library->getPath("img/none.png"), std::nullopt);

    struct Case {
        const char* id;
        std::optional<AssetType> asked;
        bool expected;
    };
    const Case cases[] = {
        { "img/a.png", AssetType::IMAGE, true },
        { "img/a.png", AssetType::BINARY, true },
        { "img/a.png", std::nullopt, true },
        { "img/a.png", AssetType::FONT, false },
        { "fonts/f.ttf", AssetType::FONT, true },
        { "song", AssetType::SOUND, true },
        { "song", AssetType::MUSIC, true },
        { "song", AssetType::IMAGE, false },
        { "img/none.png", AssetType::BINARY, false },
    };
    // exists matches kinds loosely: an IMAGE entry also answers BINARY and an absent kind, and a
    // MUSIC entry also answers SOUND. A picture does not answer FONT, and an unknown id answers
    // nothing.
    for (const auto& c : cases)
        EXPECT_EQ(library->exists(c.id, c.asked), c.expected) << c.id;
}

TEST_F(AssetFolder, BadManifestKeepsTheEntriesReadBeforeTheFailure)
{
    std::string good
        = serial::Serializer::run(rt::Array { entry("one", "img/1.png", "IMAGE"), entry("two", "img/2.png", "IMAGE") });
    // Dropping the last character of a serialised two-entry list leaves the list open, so text
    // appended after it reads as a third entry.
    good.pop_back(); // the array's end
    // The third entry is an instance of a class other than openfl.AssetData, which the reader
    // refuses.
    std::string broken = serial::Serializer::run(rt::Instance { "other.Class", { { "id", "three" } } });

    const char* notice = "Warning: Could not load asset manifest\n";
    struct Case {
        const char* name;
        std::optional<std::string> text; // none: no manifest file
        bool warns;
        bool keepsTwo;
    };
    // A missing or malformed file warns, while an empty file is read silently as no entries. The
    // entries read before a failure stay only when the text began as a list.
    const Case cases[] = {
        { "missing", std::nullopt, true, false },
        { "empty", "", false, false },
        { "third entry broken", good + broken + "h", true, true },
        { "cut short", good, true, true },
        { "not a list", "y3:abc", true, false },
        { "not serialised text", "<xml/>", true, false },
    };
    for (const auto& c : cases) {
        // Removing the file first makes the missing case real and keeps one case's manifest from
        // leaking into the next.
        fs::remove(folder / "manifest");
        if (c.text)
            writeManifest(*c.text);
        std::shared_ptr<AssetLibrary> library;
        std::string printed = readLibrary(library);
        EXPECT_EQ(printed.find(notice) != std::string::npos, c.warns) << c.name << ": " << printed;
        EXPECT_EQ(library->exists("one"), c.keepsTwo) << c.name;
        EXPECT_EQ(library->exists("two"), c.keepsTwo) << c.name;
        // The refused third entry is never listed, whatever the case.
        EXPECT_FALSE(library->exists("three")) << c.name;
    }
}

TEST_F(AssetFolder, EachPictureIsReadOnceAndShared)
{
    writePicture("img/a.png", 0xFF112233);
    writeManifest(rt::Array { entry("img/a.png", "img/a.png", "IMAGE") });
    std::shared_ptr<AssetLibrary> library;
    readLibrary(library);
    Assets::setLibrary(library);

    // The first lookup reads and decodes the file, and its pixel at (2, 1) gives back the fill
    // 0xFF112233 unchanged.
    auto first = Assets::getBitmapData("img/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->getPixel32(2, 1), 0xFF112233u);
    fs::remove(folder / "img/a.png"); // a second lookup does not read the file again
    EXPECT_EQ(Assets::getBitmapData("img/a.png"), first);

    writePicture("img/a.png", 0xFF112233);
    // Passing false asks for a fresh read, which returns a new object; the cached one still
    // answers later default lookups.
    auto fresh = Assets::getBitmapData("img/a.png", false);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(Assets::getBitmapData("img/a.png"), first);
}

TEST_F(AssetFolder, MissingOrUnsafePicturesGiveNullAndANotice)
{
    writePicture("img/a.png", 0xFF000000);
    std::ofstream(folder / "img/bad.png") << "not a picture";
    // Five listed entries fail in different ways: undecodable bytes, a file that does not exist, a
    // path that climbs out of the folder, an absolute path into the folder, and a picture listed
    // as a font. The id "unlisted" is not in the manifest at all.
    writeManifest(rt::Array { entry("img/bad.png", "img/bad.png", "IMAGE"), entry("gone", "img/gone.png", "IMAGE"),
        entry("escape", "../img/a.png", "IMAGE"), entry("absolute", (folder / "img/a.png").string(), "IMAGE"),
        entry("font", "img/a.png", "FONT") });
    std::shared_ptr<AssetLibrary> library;
    readLibrary(library);
    Assets::setLibrary(library);
    for (const char* id : { "img/bad.png", "gone", "escape", "absolute", "font", "unlisted" }) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Assets::getBitmapData(id), nullptr) << id;
        // Each failure prints a notice that names the id asked for.
        EXPECT_NE(::testing::internal::GetCapturedStdout().find(id), std::string::npos) << id;
    }
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Assets::getFont("font"), nullptr); // a picture is no font
    EXPECT_NE(::testing::internal::GetCapturedStdout(), "");
}

TEST(Manifest, AFontMayCarryAPositiveSizeScale)
{
    auto font = [](const rt::Dynamic& scale) {
        // Starts from an ordinary font entry and adds a sizeScale field holding whatever value the
        // case gives.
        rt::Instance scaled = entry("fonts/f.ttf", "fonts/f.ttf", "FONT").asInstance();
        scaled.fields["sizeScale"] = scale;
        return serial::Serializer::run(rt::Array { entry("img/a.png", "img/a.png", "IMAGE"), scaled });
    };
    std::vector<AssetEntry> read;
    readManifest(font(0.8), [&read](const AssetEntry& entry) { read.push_back(entry); });
    ASSERT_EQ(read.size(), 2u);
    // An entry without sizeScale reads as 1, and a positive value is kept as given.
    EXPECT_EQ(read[0].sizeScale, 1);
    EXPECT_EQ(read[1].sizeScale, 0.8);
    // Zero, a negative number and a non-number each make readManifest throw.
    for (const rt::Dynamic& bad : { rt::Dynamic(0), rt::Dynamic(-1.5), rt::Dynamic("large") })
        EXPECT_THROW(readManifest(font(bad), [](const AssetEntry&) {}), std::runtime_error) << bad.describe();
}

TEST(PackagedAssets, GeneratedManifestListsUsablePicturesAndFonts)
{
    // Reads the real asset folder given at build time, so this test checks the shipped manifest
    // rather than one written here.
    auto library = std::make_shared<AssetLibrary>(QUENMOOR_ASSET_DIR);
    Assets::setLibrary(library);
    for (const char* font : { "fonts/alegreya-regular.ttf", "fonts/gabriola.ttf", "fonts/lucon.ttf" }) {
        auto loaded = Assets::getFont(font);
        ASSERT_TRUE(loaded) << font;
        EXPECT_FALSE(loaded->fontName().empty());
        EXPECT_EQ(Assets::getFont(font), loaded); // one font object per path
    }
    EXPECT_TRUE(library->exists("img/diagonal_fill.png", AssetType::IMAGE));
    EXPECT_TRUE(Assets::getBitmapData("img/diagonal_fill.png"));
    // Clears the global so that the library does not outlive the test.
    Assets::setLibrary(nullptr);
}

} // namespace
} // namespace pf::assets
