#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct ManifestEntry {
    std::string id; // the name the game asks for
    std::string path; // the file, relative to the asset folder
    std::string type; // an asset kind: "IMAGE" or "FONT"
    double sizeScale = 1; // a font's text is drawn at this multiple of the size asked
};

// The manifest file's text: the entries as an array of asset records in the serialised text format.
std::string manifestText(const std::vector<ManifestEntry>& entries);

} // namespace assetgen
