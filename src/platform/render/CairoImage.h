#pragma once

#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace pf::render {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A cairo surface over a picture's own pixels (no copy). Drawing on it changes the picture;
// the surface must not outlive it.
SurfacePtr surfaceOver(const display::BitmapData& bitmap);

// Sets the context's source to a 0xRRGGBB colour at an alpha.
void setSourceColour(cairo_t* context, uint32_t color, double alpha);

// Writes the picture as a PNG file; throws with the path when it cannot.
void writePng(const display::BitmapData& bitmap, const std::string& path);

} // namespace pf::render
