/*
 * Wraps one cairo ARGB image surface and its drawing context in Canvas, and supplies the small
 * helpers the art is built from. Path builders each open a new sub-path, and colouring steps then
 * act on the current path: fillAndInk and ink consume it, while sheen keeps it so an ink outline
 * may follow. Ink widths pass through deviceWidth, so a stroke keeps the same pixel weight
 * whatever scale or mirror the caller has set.
 */
#include "Canvas.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Blends each channel linearly: a positive amount moves it that fraction of the way to 1, a
// negative one scales it down. For channel 0.5, amount 0.2 gives 0.5 + 0.5 * 0.2 = 0.6, and amount
// -0.2 gives 0.5 * 0.8 = 0.4.
Colour Colour::shade(double amount) const
{
    auto mix
        = [amount](double channel) { return amount >= 0 ? channel + (1 - channel) * amount : channel * (1 + amount); };
    return { mix(r), mix(g), mix(b) };
}

Canvas::Canvas(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    , m_cr(cairo_create(m_surface))
{
    // cairo_create on a failed surface yields a context in an error state, so this one status
    // check covers both allocations.
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " by " + std::to_string(height));
    // Round joins and caps make every stroke through this context end softly, which the thick limb
    // strokes rely on for their rounded joints.
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    // The context is released before the surface it draws on.
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::savePng(const std::string& file) const
{
    // Pending drawing is flushed into the surface before it is encoded as PNG.
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

void setColour(cairo_t* cr, Colour colour, double alpha)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void fillAndInk(cairo_t* cr, Colour fill, double alpha)
{
    setColour(cr, fill, alpha);
    // fill_preserve keeps the path so that ink strokes the same outline on top of the fill; ink's
    // stroke then consumes it.
    cairo_fill_preserve(cr);
    ink(cr);
}

// Maps a horizontal vector of the given pixel length into user space and takes its length, so
// under a scale of 2 a width of 2 pixels becomes 1 unit; under a mirror (scale -1, 1) hypot drops
// the sign.
double deviceWidth(cairo_t* cr, double pixels)
{
    double dx = pixels, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

void ink(cairo_t* cr, double width)
{
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, deviceWidth(cr, width));
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The corner radius is capped at half the shorter side: a 24 by 5 box asked for radius 6 gets
    // 2.5, so its short ends become full half circles.
    r = std::min({ r, w / 2, h / 2 });
    // new_sub_path stops cairo from joining the previous point to the first arc; the arcs then run
    // clockwise from the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // cairo stores the path in device space, so the unit circle becomes an rx by ry ellipse and
    // restore undoes only the scale, leaving later strokes at their normal width.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void sheen(cairo_t* cr, double top, double bottom, double alpha)
{
    // The gradient runs from white at alpha at the top, to clear halfway, to black at 0.4 of alpha
    // at the bottom; with alpha 0.35 the bottom reaches 0.14.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 0, alpha * 0.4);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

// Each stretch from point i to i + 1 is a cubic Bézier whose handles follow the chord between that
// point's neighbours, scaled by k = tension / 3; tension 0.5 gives k = 1/6.
void smoothClosedPath(cairo_t* cr, const double* xy, int count, double tension)
{
    // Fewer than three points add nothing to the path.
    if (count < 3)
        return;
    // Indices wrap in both directions, so px(-1) is the last point and px(count + 1) the second.
    auto px = [&](int i) { return xy[2 * ((i % count + count) % count)]; };
    auto py = [&](int i) { return xy[2 * ((i % count + count) % count) + 1]; };
    double k = tension / 3.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0), py(0));
    for (int i = 0; i < count; ++i) {
        double c1x = px(i) + (px(i + 1) - px(i - 1)) * k;
        double c1y = py(i) + (py(i + 1) - py(i - 1)) * k;
        double c2x = px(i + 1) - (px(i + 2) - px(i)) * k;
        double c2y = py(i + 1) - (py(i + 2) - py(i)) * k;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
    }
    cairo_close_path(cr);
}

} // namespace assetgen
