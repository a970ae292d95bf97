/*
 * Decodes a PNG with cairo and copies its pixels into a new transparent BitmapData, whose
 * premultiplied 32-bit pixel layout is the one cairo's image data uses.
 */
#include "platform/assets/PngDecoder.h"

#include "platform/render/CairoImage.h"

#include <cstring>

namespace pf::assets {

std::shared_ptr<display::BitmapData> decodePngFile(const std::string& path)
{
    render::SurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()));
    // cairo reports a missing or bad file through the surface's status rather than a null surface.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    int width = cairo_image_surface_get_width(surface.get());
    int height = cairo_image_surface_get_height(surface.get());
    // Checked here so that the BitmapData constructor, which throws for such sizes, is never
    // reached with them.
    if (width < 1 || height < 1 || width > display::BitmapData::MAX_SIDE || height > display::BitmapData::MAX_SIDE)
        return nullptr;
    bool opaque = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24;
    auto bitmap = std::make_shared<display::BitmapData>(width, height, true, 0);
    cairo_surface_flush(surface.get());
    const unsigned char* from = cairo_image_surface_get_data(surface.get());
    int fromStride = cairo_image_surface_get_stride(surface.get());
    uint32_t* to = bitmap->mutablePixels();
    for (int y = 0; y < height; ++y) {
        // Copied row by row because cairo's stride may be wider than width × 4, while the bitmap
        // packs its rows tightly.
        std::memcpy(to + size_t(y) * size_t(width), from + size_t(y) * size_t(fromStride), size_t(width) * 4);
        if (opaque) {
            for (int x = 0; x < width; ++x)
                to[size_t(y) * size_t(width) + size_t(x)] |= 0xFF000000; // cairo leaves these bits undefined
        }
    }
    return bitmap;
}

} // namespace pf::assets
