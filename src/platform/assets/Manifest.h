#pragma once

#include "platform/assets/AssetLibrary.h"

#include <functional>
#include <string_view>

namespace pf::assets {

// Reads the manifest's serialised list of entries, handing each to `store` in order as soon
// as it is read, so that a failure later in the text keeps the entries before it. Throws on
// the first entry or text that is not a well-formed asset entry.
void readManifest(std::string_view text, const std::function<void(const AssetEntry&)>& store);

} // namespace pf::assets
