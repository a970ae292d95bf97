/*
 * Thin helpers between pictures and cairo: a surface that shares a picture's pixel memory, a
 * colour setter, and PNG output built on that shared surface.
 */
#include "platform/render/CairoImage.h"

#include <stdexcept>

namespace pf::render {

SurfacePtr surfaceOver(const display::BitmapData& bitmap)
{
    // cairo reads and writes the pixels in place; the picture keeps them in cairo's layout.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels()));
    return SurfacePtr(cairo_image_surface_create_for_data(
        pixels, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), bitmap.stride()));
}

void setSourceColour(cairo_t* context, uint32_t color, double alpha)
{
    // Splits 0xRRGGBB into channels scaled to 0..1, so 0xFF8000 gives 1, about 0.502 and 0.
    cairo_set_source_rgba(
        context, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0, alpha);
}

void writePng(const display::BitmapData& bitmap, const std::string& path)
{
    SurfacePtr surface = surfaceOver(bitmap);
    // The shared surface is released when this function leaves, whether writing succeeded or
    // threw.
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write the picture \"" + path + "\".");
}

} // namespace pf::render
