#pragma once

#include "platform/serial/Resolver.h"

namespace pf::serial::test {

// The asset manifest's entry class and kind enumeration, as a reader is given them.
inline Resolver manifestTypes()
{
    Resolver resolver;
    resolver.allowClass("openfl.AssetData", { "id", "path", "type" });
    resolver.allowEnum(
        "openfl.AssetType", { "BINARY", "FONT", "IMAGE", "MOVIE_CLIP", "MUSIC", "SOUND", "TEMPLATE", "TEXT" });
    return resolver;
}

} // namespace pf::serial::test
