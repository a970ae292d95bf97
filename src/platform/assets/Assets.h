#pragma once

#include "platform/assets/AssetLibrary.h"

#include <memory>
#include <string>

namespace pf::assets {

// The game's access to packaged pictures and fonts: one shared object per id (unless the
// cache is bypassed), null and a notice on standard output for an id the library lacks.
class Assets {
public:
    // Installs the library (null for none) and forgets every cached object.
    static void setLibrary(std::shared_ptr<AssetLibrary> library);
    static const std::shared_ptr<AssetLibrary>& library();

    static std::shared_ptr<display::BitmapData> getBitmapData(const std::string& id, bool useCache = true);
    static std::shared_ptr<Font> getFont(const std::string& id);
};

} // namespace pf::assets
