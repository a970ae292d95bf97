/*
 * Maps asset ids from a manifest in the asset folder to relative paths, types and font size
 * scales, and loads files from there. A path is only opened after it is checked to stay inside the
 * folder.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/assets/FontRegistry.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/PngDecoder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace pf::assets {
namespace {

std::string readWholeFile(const std::filesystem::path& path)
{
    // Throws when the file cannot be opened or a read fails. Otherwise it returns the whole file
    // as bytes, possibly empty.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        throw std::runtime_error("Cannot read " + path.string());
    return bytes.str();
}

// A manifest path stays inside the asset folder: relative, with no step up out of it.
bool staysInside(const std::filesystem::path& relative)
{
    // Empty paths are rejected, and so are paths with a root name or root directory.
    if (relative.empty() || relative.has_root_path())
        return false;
    // Normalising folds steps like "img/../../x.png" into "../x.png", whose first part ".." is
    // rejected. "img/./a.png" becomes "img/a.png" and passes.
    auto normal = relative.lexically_normal();
    return normal.empty() || *normal.begin() != "..";
}

} // namespace

AssetLibrary::AssetLibrary(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    // Any failure is only a warning: the library stays usable, holding whatever entries were
    // stored before it.
    try {
        std::string text = readWholeFile(m_folder / "manifest");
        // An empty manifest is not parsed, which leaves the library empty.
        if (!text.empty())
            readManifest(text, [this](const AssetEntry& entry) { store(entry); });
    } catch (const std::exception&) {
        std::printf("AssetLibrary.cpp:%d: Warning: Could not load asset manifest\n", __LINE__);
        std::fflush(stdout);
    }
}

void AssetLibrary::store(const AssetEntry& entry)
{
    // The three maps are always filled together, so an id in one is in all three. A repeated id
    // keeps its last entry.
    m_path[entry.id] = entry.path;
    m_type[entry.id] = entry.type;
    m_sizeScale[entry.id] = entry.sizeScale;
}

bool AssetLibrary::exists(const std::string& id, std::optional<AssetType> type) const
{
    auto found = m_type.find(id);
    if (found == m_type.end())
        return false;
    // No type, or a request for BINARY, accepts any stored type.
    if (!type || *type == found->second || *type == AssetType::BINARY)
        return true;
    // A SOUND request also accepts MUSIC; no other mismatch passes.
    return *type == AssetType::SOUND && found->second == AssetType::MUSIC;
}

std::optional<std::string> AssetLibrary::getPath(const std::string& id) const
{
    auto found = m_path.find(id);
    if (found == m_path.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::filesystem::path> AssetLibrary::fileOf(const std::string& id) const
{
    auto path = getPath(id);
    // Gives nothing for an unknown id or for a path that would leave the asset folder.
    if (!path || !staysInside(*path))
        return std::nullopt;
    return m_folder / *path;
}

std::shared_ptr<display::BitmapData> AssetLibrary::loadBitmapData(const std::string& id) const
{
    auto file = fileOf(id);
    // An id with no usable file gives null rather than throwing.
    return file ? decodePngFile(file->string()) : nullptr;
}

std::shared_ptr<Font> AssetLibrary::loadFont(const std::string& id) const
{
    auto file = fileOf(id);
    if (!file)
        throw std::runtime_error("No usable font file for \"" + id + "\".");
    // at() cannot throw here: fileOf succeeded, so the id is in m_path, and store fills
    // m_sizeScale at the same time.
    return std::make_shared<Font>(FontRegistry::registerFile(file->string(), m_sizeScale.at(id)));
}

} // namespace pf::assets
