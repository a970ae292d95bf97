#include "platform/assets/FontRegistry.h"

#include <fontconfig/fontconfig.h>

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

} // namespace

std::string FontRegistry::registerFile(const std::string& givenPath)
{
    auto& families = familiesByPath();
    if (auto known = families.find(givenPath); known != families.end())
        return known->second;
    std::error_code error;
    std::string path = std::filesystem::absolute(givenPath, error).string(); // fontconfig reports files as given
    FcConfig* config = FcConfigGetCurrent();
    if (!config || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
        throw std::runtime_error("Cannot load the font file \"" + path + "\".");
    std::string family = familyOfApplicationFont(config, path);
    if (family.empty())
        throw std::runtime_error("The font file \"" + path + "\" names no family.");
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
