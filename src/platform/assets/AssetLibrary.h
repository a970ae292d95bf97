#pragma once

#include "platform/assets/AssetType.h"
#include "platform/assets/Font.h"
#include "platform/display/BitmapData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace pf::assets {

// One manifest entry: the asset's id, the path of its file relative to the asset folder, its
// kind, and for a font the scale of the asked size at which its text is drawn.
struct AssetEntry {
    std::string id;
    std::string path;
    AssetType type = AssetType::BINARY;
    double sizeScale = 1;
};

// The packaged assets listed in the manifest of one folder. Files are read anew at every
// load; sharing one object per id is the business of `Assets`.
class AssetLibrary {
public:
    // Reads the folder's file "manifest". A missing, unreadable or bad manifest prints the
    // notice "Warning: Could not load asset manifest" and keeps the entries read before the
    // failure; an empty one gives no assets and no notice.
    explicit AssetLibrary(std::filesystem::path folder);

    // Whether the id is listed for the kind asked (any kind for BINARY or none; a sound for
    // MUSIC entries too).
    bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt) const;
    std::optional<std::string> getPath(const std::string& id) const;

    // Null when the file is missing or unreadable, or its path would leave the asset folder.
    std::shared_ptr<display::BitmapData> loadBitmapData(const std::string& id) const;
    // Throws when the font file cannot be used.
    std::shared_ptr<Font> loadFont(const std::string& id) const;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    void store(const AssetEntry& entry);
    std::optional<std::filesystem::path> fileOf(const std::string& id) const;

    std::filesystem::path m_folder;
    std::map<std::string, std::string, std::less<>> m_path;
    std::map<std::string, AssetType, std::less<>> m_type;
    std::map<std::string, double, std::less<>> m_sizeScale;
};

} // namespace pf::assets
