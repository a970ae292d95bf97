/*
 * Gives the asset kinds' names in enumeration order, so an enumerator's value indexes its name.
 */
#include "platform/assets/AssetType.h"

namespace pf::assets {

const std::vector<std::string>& assetTypeNames()
{
    static const std::vector<std::string> names {
        "BINARY",
        "FONT",
        "IMAGE",
        "MOVIE_CLIP",
        "MUSIC",
        "SOUND",
        "TEMPLATE",
        "TEXT",
    };
    return names;
}

} // namespace pf::assets
