#include "platform/assets/FontRegistry.h"

#include <fontconfig/fontconfig.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace pf::assets {
namespace {

uint64_t s_generation = 0;

std::map<std::string, std::string>& familiesByPath()
{
    static std::map<std::string, std::string> families;
    return families;
}

// The family of the application font that fontconfig read from `path`, empty when none.
std::string familyOfApplicationFont(FcConfig* config, const std::string& path)
{
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch
            && path == reinterpret_cast<const char*>(file)
            && FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            return reinterpret_cast<const char*>(family);
    }
    return {};
}

std::string xmlEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A fontconfig rule that multiplies the pixel size of the family's fonts, which text layout
// then uses for glyphs and line metrics alike. By family, not file: the system may hold the
// same face, and layout may take that copy.
void scalePixelSize(FcConfig* config, const std::string& family, double sizeScale)
{
    char number[32];
    auto written = std::to_chars(number, number + sizeof number, sizeScale); // whatever the locale
    std::string rule = "<?xml version=\"1.0\"?><fontconfig><match target=\"font\">"
                       "<test name=\"family\"><string>"
        + xmlEscaped(family)
        + "</string></test>"
          "<edit name=\"pixelsize\" mode=\"assign\"><times><name>pixelsize</name>"
          "<double>"
        + std::string(number, written.ptr)
        + "</double></times></edit>"
          "</match></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcTrue))
        throw std::runtime_error("Cannot scale the font family \"" + family + "\".");
}

} // namespace

std::string FontRegistry::registerFile(const std::string& givenPath, double sizeScale)
{
    auto& families = familiesByPath();
    if (auto known = families.find(givenPath); known != families.end())
        return known->second;
    if (!std::isfinite(sizeScale) || sizeScale <= 0)
        throw std::runtime_error("A font cannot be drawn at a size scale of " + std::to_string(sizeScale) + ".");
    std::error_code error;
    std::string path = std::filesystem::absolute(givenPath, error).string(); // fontconfig reports files as given
    FcConfig* config = FcConfigGetCurrent();
    if (!config || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
        throw std::runtime_error("Cannot load the font file \"" + path + "\".");
    std::string family = familyOfApplicationFont(config, path);
    if (family.empty())
        throw std::runtime_error("The font file \"" + path + "\" names no family.");
    if (sizeScale != 1)
        scalePixelSize(config, family, sizeScale);
    families.emplace(givenPath, family);
    ++s_generation;
    return family;
}

uint64_t FontRegistry::generation() { return s_generation; }

} // namespace pf::assets

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps its font tables for the life of the process by design; the leak checker
// would report them at every exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
