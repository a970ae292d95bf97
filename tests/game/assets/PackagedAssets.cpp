/*
 * Gives the tests process-wide views of the asset folder that the build names in
 * QUENMOOR_ASSET_DIR: one asset library and the manifest's entries, each built on the first call
 * and then kept. The picture helpers ask the library for an id's path under its folder.
 * pictureSize reads only the first 24 bytes and takes width and height as big-endian words at
 * offsets 16 and 20, where the PNG layout puts them.
 */
#include "PackagedAssets.h"

#include "platform/assets/Manifest.h"

#include <array>
#include <fstream>
#include <sstream>

namespace maid::test {

const pf::assets::AssetLibrary& packagedAssets()
{
    static const pf::assets::AssetLibrary library(QUENMOOR_ASSET_DIR);
    return library;
}

const std::vector<pf::assets::AssetEntry>& packagedEntries()
{
    // The whole manifest is read into a string, and readManifest calls back once per entry, which
    // is copied in.
    static const std::vector<pf::assets::AssetEntry> entries = [] {
        std::ifstream in(std::filesystem::path(QUENMOOR_ASSET_DIR) / "manifest", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<pf::assets::AssetEntry> all;
        pf::assets::readManifest(text.str(), [&](const pf::assets::AssetEntry& entry) { all.push_back(entry); });
        return all;
    }();
    return entries;
}

bool isPackagedPicture(const std::string& id)
{
    // The path is fetched before the checks, so the dereference happens only after the null test
    // has passed.
    auto path = packagedAssets().getPath(id);
    return packagedAssets().exists(id, pf::assets::AssetType::IMAGE) && path
        && std::filesystem::is_regular_file(packagedAssets().folder() / *path);
}

std::pair<int, int> pictureSize(const std::string& id)
{
    std::ifstream in(packagedAssets().folder() / packagedAssets().getPath(id).value_or(""), std::ios::binary);
    // A failed or short read leaves the unread bytes at zero, so an unknown id or a cut file gives
    // a size of 0 or a partial value.
    std::array<unsigned char, 24> header {};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // Bytes 00 00 03 C0 at offset 16 give a width of 960.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return { word(16), word(20) };
}

} // namespace maid::test
