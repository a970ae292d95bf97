/*
 * Draws shared motifs as cairo paths at positions the caller gives. The manor and the teacup wrap
 * their translate and scale in cairo_save and cairo_restore, so the caller's transform and line
 * width come back untouched. heartPath, shieldPath and star only leave a closed path for the
 * caller to fill. The other drawers fill their own paths. scatter is a pure hash of its two
 * integers, and centredText builds and frees a Pango layout on each call.
 */
#include "Shapes.h"
#include "Palette.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>

namespace assetgen {

void manor(cairo_t* cr, double cx, double ground, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, s, s);
    // Coordinates are in manor units, with the ground at y = 0 and up negative.
    auto block = [&](double x, double y, double w, double h, Colour colour) {
        cairo_rectangle(cr, x, y, w, h);
        fillAndInk(cr, colour);
    };
    auto gable = [&](double x, double y, double w, double h) {
        cairo_move_to(cr, x - 4, y);
        cairo_line_to(cr, x + w / 2, y - h);
        cairo_line_to(cr, x + w + 4, y);
        cairo_close_path(cr);
        fillAndInk(cr, palette::roof);
    };
    block(-150, -70, 90, 70, palette::cream);
    block(60, -70, 90, 70, palette::cream);
    // Each gable overhangs its block by 4 units on each side. It is drawn after the block so the
    // roof covers the block's top edge.
    gable(-150, -70, 90, 34);
    gable(60, -70, 90, 34);
    block(-60, -110, 120, 110, palette::parchment);
    gable(-60, -110, 120, 48);
    block(-14, -175, 28, 24, palette::stone);
    block(40, -150, 12, 30, palette::brick);
    block(-52, -150, 12, 30, palette::brick);
    // Eight windows: four columns, two rows, all on the wings.
    for (double x : { -135.0, -100.0, 75.0, 110.0 })
        for (double y : { -58.0, -32.0 }) {
            cairo_rectangle(cr, x, y, 16, 18);
            fillAndInk(cr, palette::sky);
        }
    for (double x : { -45.0, -8.0, 29.0 }) {
        roundedRect(cr, x, -96, 16, 22, 6);
        fillAndInk(cr, palette::sky);
    }
    // The door runs from -40 down to the ground line at 0.
    roundedRect(cr, -14, -40, 28, 40, 12);
    fillAndInk(cr, palette::roof.shade(-0.2));
    circle(cr, 0, -163, 7);
    fillAndInk(cr, palette::white);
    cairo_restore(cr);
}

void flower(cairo_t* cr, double x, double y, double size, Colour petals)
{
    // Five petals 72 degrees apart, centred 0.6 size out with radius 0.5 size, so neighbours
    // overlap. All of them go into one path and are filled once.
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        circle(cr, x + std::cos(a) * size * 0.6, y + std::sin(a) * size * 0.6, size * 0.5);
    }
    setColour(cr, petals);
    cairo_fill(cr);
    circle(cr, x, y, size * 0.35);
    setColour(cr, palette::gold);
    cairo_fill(cr);
}

void diamondFlower(cairo_t* cr, double x, double y, double size, Colour colour)
{
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.6, y);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x - size * 0.6, y);
    cairo_close_path(cr);
    // A wide diamond is added to the tall one in the same path. Both are traced in the same
    // turning direction.
    cairo_move_to(cr, x - size, y);
    cairo_line_to(cr, x, y - size * 0.6);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size * 0.6);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

void teacup(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_line_width(cr, 2);
    ellipse(cr, 0, 22, 30, 6);
    setColour(cr, palette::cream, 0.6);
    cairo_fill(cr);
    // The handle is a ring stroked 5 units wide, not a filled disc.
    circle(cr, 22, 4, 8);
    setColour(cr, palette::cream, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, -22, -8);
    cairo_line_to(cr, 22, -8);
    cairo_curve_to(cr, 20, 12, 10, 18, 0, 18);
    cairo_curve_to(cr, -10, 18, -20, 12, -22, -8);
    cairo_close_path(cr);
    setColour(cr, palette::cream, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void hedge(cairo_t* cr, double x, double y, double size)
{
    // Four overlapping circles set in a diamond around the centre, filled and inked as one shape.
    for (auto [dx, dy] : { std::pair { -0.45, 0.1 }, { 0.45, 0.1 }, { 0.0, -0.3 }, { 0.0, 0.3 } })
        circle(cr, x + dx * size, y + dy * size, size * 0.55);
    fillAndInk(cr, palette::forest);
}

void heartPath(cairo_t* cr, double x, double y, double s)
{
    // The point sits 0.95 size below the centre, and the dip between the lobes sits 0.45 size
    // above it.
    cairo_move_to(cr, x, y + s * 0.95);
    cairo_curve_to(cr, x - s * 1.4, y, x - s * 1.0, y - s * 1.15, x, y - s * 0.45);
    cairo_curve_to(cr, x + s * 1.0, y - s * 1.15, x + s * 1.4, y, x, y + s * 0.95);
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double x, double y, double size, Colour colour)
{
    heartPath(cr, x, y, size);
    setColour(cr, colour);
    // Keeps the path after the fill so the sheen and ink steps that follow can draw on it again.
    cairo_fill_preserve(cr);
    sheen(cr, y - size, y + size, 0.4);
    ink(cr);
}

void shieldPath(cairo_t* cr, double cx, double top, double w, double h)
{
    double half = w / 2;
    // The outer corners sit 8% of the height down. The top edge rises to `top` at the centre, and
    // the point is at top + height.
    cairo_move_to(cr, cx - half, top + h * 0.08);
    cairo_curve_to(cr, cx - half * 0.5, top + h * 0.1, cx - half * 0.25, top, cx, top);
    cairo_curve_to(cr, cx + half * 0.25, top, cx + half * 0.5, top + h * 0.1, cx + half, top + h * 0.08);
    cairo_curve_to(cr, cx + half, top + h * 0.6, cx + half * 0.6, top + h * 0.85, cx, top + h);
    cairo_curve_to(cr, cx - half * 0.6, top + h * 0.85, cx - half, top + h * 0.6, cx - half, top + h * 0.08);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, int points)
{
    // Alternates outer and inner radii over 2 × points vertices, starting straight up. For 5
    // points that gives 10 vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points;
        double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        else
            cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

double scatter(int i, int salt)
{
    // Unsigned 32-bit arithmetic wraps, and the xor-shifts fold high bits into the low ones. The
    // low 24 bits divided by 2^24 give a value in [0, 1).
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xFFFFFF) / 16777216.0;
}

void centredText(cairo_t* cr, const char* text, double x, double y, const char* family, double size, Colour colour)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(family);
    // An absolute size in Pango units makes `size` a pixel size rather than points.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    PangoRectangle ink_rect, logical;
    pango_layout_get_pixel_extents(layout, &ink_rect, &logical);
    // Uses the ink rectangle, so the visible glyphs, not the layout's logical box, centre on (x,
    // y).
    cairo_move_to(cr, x - ink_rect.x - ink_rect.width / 2.0, y - ink_rect.y - ink_rect.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    fillAndInk(cr, colour);
    pango_font_description_free(font);
    g_object_unref(layout);
}

} // namespace assetgen
