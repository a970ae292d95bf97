#pragma once

#include <string>
#include <vector>

namespace pf::assets {

// Kinds of packaged asset, in the order of the manifest's enumeration.
enum class AssetType { BINARY, FONT, IMAGE, MOVIE_CLIP, MUSIC, SOUND, TEMPLATE, TEXT };

// The enumeration's constructor names, in order.
const std::vector<std::string>& assetTypeNames();

} // namespace pf::assets
