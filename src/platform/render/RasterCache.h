#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/CairoImage.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace pf::render {

// Keeps what an object draws itself (its vector drawing or its text) as a picture in window
// pixels, so that an unchanged object is copied instead of drawn again. A picture is reused
// while the object's content, its scale and its place within a pixel stay the same; moving
// by whole pixels keeps it.
class RasterCache {
public:
    // Draws `draw` (in the object's own space, at full opacity) through the cache, then lays
    // it on the context at `alpha`. `bounds` must hold everything `draw` marks.
    void paint(cairo_t* context, const display::DisplayObject& object, uint64_t revision,
        const display::Rectangle& bounds, double alpha, const std::function<void(cairo_t*)>& draw);
    // Forgets the pictures of objects not painted since the last call.
    void sweep();

private:
    struct Key {
        uint64_t revision = 0;
        double scaleX = 0;
        double scaleY = 0;
        double offsetX = 0; // where the object's origin falls within a pixel
        double offsetY = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<const display::DisplayObject> object;
        Key key;
        SurfacePtr picture;
        double left = 0; // the picture's corner from the object's origin, in pixels
        double top = 0;
        bool used = false;
    };

    std::unordered_map<const display::DisplayObject*, Entry> m_entries;
};

} // namespace pf::render
