// Feeds arbitrary bytes to the serialised-text reader. A bad text may only give a
// FormatError; whatever it reads must write out and read back to the same text.
#include "platform/serial/Format.h"
#include "platform/serial/Serializer.h"
#include "platform/serial/Unserializer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const pf::serial::Resolver& manifestTypes()
{
    static const pf::serial::Resolver types = [] {
        pf::serial::Resolver resolver;
        resolver.allowClass("openfl.AssetData", { "id", "path", "type" });
        resolver.allowEnum(
            "openfl.AssetType", { "BINARY", "FONT", "IMAGE", "MOVIE_CLIP", "MUSIC", "SOUND", "TEMPLATE", "TEXT" });
        return resolver;
    }();
    return types;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pf::serial;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    pf::rt::Dynamic value;
    try {
        value = Unserializer::run(text, manifestTypes());
    } catch (const FormatError&) {
        return 0;
    }
    // Floats keep ten digits, so the first trip may change a value; after it the text is stable.
    std::string written = Serializer::run(value);
    if (Serializer::run(Unserializer::run(written, manifestTypes())) != written)
        std::abort();
    return 0;
}
