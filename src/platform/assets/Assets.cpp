/*
 * Keeps one process-wide state, reached only through state(): the installed library plus a picture
 * cache and a font cache keyed by id. setLibrary replaces the whole state, so no cache outlives
 * the library that filled it. Each getter tries its cache first, then the library. On any failure
 * it prints a notice and returns null without caching anything, so a later call tries again.
 */
#include "platform/assets/Assets.h"

#include <cstdio>
#include <exception>
#include <map>

namespace pf::assets {
namespace {

struct State {
    std::shared_ptr<AssetLibrary> library;
    std::map<std::string, std::shared_ptr<display::BitmapData>, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
};

State& state()
{
    static State instance;
    return instance;
}

void reportMissing(const char* kind, const std::string& id)
{
    std::printf("Assets: there is no %s asset with the id \"%s\"\n", kind, id.c_str());
    std::fflush(stdout);
}

} // namespace

void Assets::setLibrary(std::shared_ptr<AssetLibrary> library) { state() = State { std::move(library), {}, {} }; }

const std::shared_ptr<AssetLibrary>& Assets::library() { return state().library; }

std::shared_ptr<display::BitmapData> Assets::getBitmapData(const std::string& id, bool useCache)
{
    auto& current = state();
    // With the cache bypassed, the picture is neither looked up nor stored, so every such call
    // loads a fresh copy.
    if (useCache) {
        if (auto cached = current.pictures.find(id); cached != current.pictures.end())
            return cached->second;
    }
    std::shared_ptr<display::BitmapData> picture;
    if (current.library && current.library->exists(id, AssetType::IMAGE))
        picture = current.library->loadBitmapData(id);
    // A listed id whose file fails to load gets the same notice as an unlisted one.
    if (!picture) {
        reportMissing("image", id);
        return nullptr;
    }
    if (useCache)
        current.pictures.emplace(id, picture);
    return picture;
}

std::shared_ptr<Font> Assets::getFont(const std::string& id)
{
    auto& current = state();
    if (auto cached = current.fonts.find(id); cached != current.fonts.end())
        return cached->second;
    if (!current.library || !current.library->exists(id, AssetType::FONT)) {
        reportMissing("font", id);
        return nullptr;
    }
    try {
        auto font = current.library->loadFont(id);
        current.fonts.emplace(id, font);
        return font;
    } catch (const std::exception& error) {
        std::printf("Assets: %s\n", error.what());
        std::fflush(stdout);
        return nullptr;
    }
}

} // namespace pf::assets
