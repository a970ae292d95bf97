#pragma once

#include <cstdint>
#include <string>

namespace pf::assets {

// Makes font files usable by name: each file becomes a fontconfig application font of the
// process, and text layout finds it by its family name.
class FontRegistry {
public:
    // Registers the file (once per path) and gives its family name; throws when the file is
    // missing or is not a font, or the scale is not a positive number. Text in the family of
    // a font registered with a size scale is drawn at that multiple of the size asked, so
    // that a stand-in face can match the size of the face it replaces.
    static std::string registerFile(const std::string& path, double sizeScale = 1);
    // Goes up whenever a font was added, so that text layout can refresh what it knows.
    static uint64_t generation();
};

} // namespace pf::assets
