#pragma once

#include "platform/assets/AssetLibrary.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace maid::test {

// The asset folder the build generates, read through the game's own asset library.
const pf::assets::AssetLibrary& packagedAssets();
// Its manifest's entries, in file order.
const std::vector<pf::assets::AssetEntry>& packagedEntries();
// Whether the library lists the id as a picture and its file is there.
bool isPackagedPicture(const std::string& id);
// A packaged picture's width and height, read from its PNG header alone (decoding every sheet is slow).
std::pair<int, int> pictureSize(const std::string& id);

} // namespace maid::test
