#pragma once

#include <cstdint>
#include <string>

namespace pf::assets {

// Makes font files usable by name: each file becomes a fontconfig application font of the
// process, and text layout finds it by its family name.
class FontRegistry {
public:
    // Registers the file (once per path) and gives its family name; throws when the file is
    // missing or is not a font.
    static std::string registerFile(const std::string& path);
    // Goes up whenever a font was added, so that text layout can refresh what it knows.
    static uint64_t generation();
};

} // namespace pf::assets
