/*
 * Keeps one picture per object address, checked against a weak pointer so that a new object at a
 * freed address never gets the old picture. paint either draws straight to the context or rebuilds
 * the picture if needed and copies it, and sweep, once per frame, drops unpainted entries.
 */
#include "platform/render/RasterCache.h"

#include <cmath>

namespace pf::render {
namespace {

// Pictures larger than this are drawn directly each time instead of kept.
constexpr double MAX_PIXELS = 1024 * 1024;

void paintDirectly(cairo_t* context, double alpha, const std::function<void(cairo_t*)>& draw)
{
    if (alpha >= 1) {
        draw(context);
        return;
    }
    // Grouping composites overlapping parts once before fading, so shapes drawn over one another
    // do not show through each other.
    cairo_push_group(context);
    draw(context);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, alpha);
}

} // namespace

void RasterCache::paint(cairo_t* context, const display::DisplayObject& object, uint64_t revision,
    const display::Rectangle& bounds, double alpha, const std::function<void(cairo_t*)>& draw)
{
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    double width = bounds.width * m.xx + 2;
    double height = bounds.height * m.yy + 2;
    // Shear, mirroring or non-positive scale cannot be copied pixel for pixel, and pictures over
    // MAX_PIXELS are not kept.
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0 || bounds.isEmpty() || width * height > MAX_PIXELS) {
        paintDirectly(context, alpha, draw);
        return;
    }
    // Only the fraction of a pixel enters the key. At x0 = 10.3 the offset is 0.3 and the picture
    // is laid at whole pixel 10 plus its corner, so a later move to 11.3 reuses it.
    double originX = std::floor(m.x0);
    double originY = std::floor(m.y0);
    Key key { revision, m.xx, m.yy, m.x0 - originX, m.y0 - originY };
    Entry& entry = m_entries[&object];
    bool sameObject = !entry.object.expired() && entry.object.lock().get() == &object;
    if (!entry.picture || !sameObject || !(entry.key == key)) {
        // One pixel of room around the bounds for anti-aliased edges.
        entry.left = std::floor(key.offsetX + bounds.x * m.xx) - 1;
        entry.top = std::floor(key.offsetY + bounds.y * m.yy) - 1;
        int pixelsWide = static_cast<int>(std::ceil(key.offsetX + bounds.right() * m.xx - entry.left)) + 1;
        int pixelsHigh = static_cast<int>(std::ceil(key.offsetY + bounds.bottom() * m.yy - entry.top)) + 1;
        entry.picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh));
        ContextPtr painter(cairo_create(entry.picture.get()));
        cairo_translate(painter.get(), key.offsetX - entry.left, key.offsetY - entry.top);
        cairo_scale(painter.get(), m.xx, m.yy);
        draw(painter.get());
        cairo_surface_flush(entry.picture.get());
        entry.object = object.weak_from_this();
        entry.key = key;
    }
    entry.used = true;
    cairo_save(context);
    // With the identity matrix and a whole-pixel position, the picture is copied without
    // resampling.
    cairo_identity_matrix(context);
    cairo_set_source_surface(context, entry.picture.get(), originX + entry.left, originY + entry.top);
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
}

void RasterCache::sweep()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second.used && !entry->second.object.expired()) {
            entry->second.used = false;
            ++entry;
        } else {
            entry = m_entries.erase(entry);
        }
    }
}

} // namespace pf::render
