/*
 * Draws the game's interface pictures with cairo and registers each one in the catalogue as a
 * path, a pixel size and a painting function. The pictures are full-screen backgrounds, framed
 * boxes, button faces, toggle icons, meters and slider markers. addInterface is the only function
 * outside the anonymous namespace and makes every registration. Button entries come from addFaces,
 * which pushes one entry per state; each entry's painter runs buttonFace with a shape callback
 * that is handed the canvas size less four pixels and a sink offset. Every painter draws in
 * painter's order, so later calls cover earlier ones.
 */
#include "Catalogue.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

namespace assetgen {

namespace {

// Fills whatever path the caller has already built, shading it from `from` at y = top to `to` at y
// = bottom. The pattern is destroyed after the fill because cairo_set_source keeps its own
// reference.
void verticalGradient(cairo_t* cr, double top, double bottom, Colour from, Colour to)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, to.r, to.g, to.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Five circles, offset and sized in units of `size`, make one puff. The single fill comes after
// all five are added, so at 0.85 alpha the overlaps do not darken.
void cloud(cairo_t* cr, double x, double y, double size)
{
    for (auto [dx, dy, r] : { std::tuple { -1.0, 0.2, 0.55 }, { 0.0, -0.25, 0.75 }, { 1.0, 0.1, 0.6 },
             { 0.5, 0.35, 0.5 }, { -0.5, 0.4, 0.45 } })
        circle(cr, x + dx * size, y + dy * size, r * size);
    setColour(cr, palette::white, 0.85);
    cairo_fill(cr);
}

// The path starts at the bottom-left corner (0, 540) and follows a wavy top sampled every 8 px to
// (width, 540). The top is two sine waves with periods of about 942 px and 383 px, the second at
// 40% amplitude. With y = 330 and amplitude 22, the edge stays within 330 ± 30.8. The fill is
// preserved so ink outlines the same shape.
void hill(cairo_t* cr, double y, double amplitude, double phase, Colour colour, double width = 960)
{
    cairo_move_to(cr, 0, 540);
    for (double x = 0; x <= width; x += 8)
        cairo_line_to(cr, x, y + amplitude * std::sin(x / 150 + phase) + amplitude * 0.4 * std::sin(x / 61 + phase));
    cairo_line_to(cr, width, 540);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    ink(cr);
}

// Drawn back to front: sky, clouds, the far dark hill, then the nearer hill, which covers the
// lower part of the far one.
void skyAndHills(cairo_t* cr, Colour skyTop, Colour skyBottom)
{
    cairo_rectangle(cr, 0, 0, 960, 540);
    verticalGradient(cr, 0, 540, skyTop, skyBottom);
    cloud(cr, 140, 80, 40);
    cloud(cr, 520, 50, 32);
    cloud(cr, 830, 110, 44);
    hill(cr, 330, 22, 0.5, palette::landDark);
    hill(cr, 390, 18, 2.5, palette::land.shade(-0.05));
}

// The manor is drawn before the front hill at y ≈ 440 so the hill hides its base. Forty flowers
// sit at x = scatter(i, 1) × 960 and y = 450 + scatter(i, 2) × 85, and i % 3 cycles their colours
// through raspberry, gold and white.
void titleScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    skyAndHills(cr, Colour::hex(0x7EC4F0), Colour::hex(0xDDF1FB));
    manor(cr, 480, 352, 1.0);
    hill(cr, 440, 12, 1.2, palette::land);
    for (int i = 0; i < 40; ++i) {
        double x = scatter(i, 1) * 960, y = 450 + scatter(i, 2) * 85;
        flower(cr, x, y, 4, i % 3 == 0 ? palette::raspberry : (i % 3 == 1 ? palette::gold : palette::white));
    }
}

// A warm sky, with the sun disc at (760, 190) painted before the larger manor so the building
// stands in front of it.
void quenmoorScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    skyAndHills(cr, Colour::hex(0xF6B18C), Colour::hex(0xFCE6C8));
    circle(cr, 760, 190, 46);
    setColour(cr, Colour::hex(0xFFE9A8));
    cairo_fill(cr);
    manor(cr, 480, 360, 1.35);
    hill(cr, 450, 10, 4.0, palette::land);
}

// Each stripe is a parallelogram leaning 45°, from (x, height) up to (x + height, 0), and spacing
// / 2 wide, so half of every period is coloured. Starting at x = -height lets the leftmost stripes
// reach the bottom-left corner. For 16×16 with spacing 8, x takes -16, -8, 0 and 8, giving four 4
// px stripes, all filled at once.
void stripes(cairo_t* cr, double width, double height, double spacing, Colour colour, double alpha)
{
    setColour(cr, colour, alpha);
    for (double x = -height; x < width; x += spacing) {
        cairo_move_to(cr, x, height);
        cairo_line_to(cr, x + height, 0);
        cairo_line_to(cr, x + height + spacing / 2, 0);
        cairo_line_to(cr, x + spacing / 2, height);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Paints the whole surface with a radial shade centred on (480, 270). It is clear within 200 px
// and reaches a plum tint at `alpha` by 620 px. The screen corners lie about 551 px out, so they
// get roughly 84% of alpha.
void vignette(cairo_t* cr, double alpha)
{
    cairo_pattern_t* shade = cairo_pattern_create_radial(480, 270, 200, 480, 270, 620);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.23, 0.14, 0.19, alpha);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
}

// Eighteen teacups in three rows of six, 168 px apart, with the middle row (i / 6 == 1) shifted
// half a step. For example, i = 7 lands at (312, 270).
void pauseScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, Colour::hex(0xFF8A4C));
    cairo_paint(cr);
    stripes(cr, 960, 540, 60, Colour::hex(0xFFB07A), 0.6);
    for (int i = 0; i < 18; ++i)
        teacup(cr, 60 + (i % 6) * 168 + (i / 6 % 2) * 84, 90 + (i / 6) * 180, 0.9);
    vignette(cr, 0.35);
}

// Band takes 0, 2, …, 10, giving six lighter 80 px stripes that alternate with the base green
// across the 960 px width.
void estateScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, Colour::hex(0x8CC063));
    cairo_paint(cr);
    for (int band = 0; band < 12; band += 2) {
        cairo_rectangle(cr, band * 80, 0, 80, 540);
        setColour(cr, Colour::hex(0x9ACB70));
        cairo_fill(cr);
    }
    // A gravel path round the lawn and hedges at the edge, leaving the middle free for the task circles.
    roundedRect(cr, 140, 90, 680, 380, 120);
    setColour(cr, Colour::hex(0xE9D9B2));
    // A wide gravel stroke is drawn first, then a thin ink-tinted stroke on the preserved path,
    // which edges the middle of the gravel band.
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::ink, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Twenty-four hedges run along the top and bottom rows at 40 px steps from x = 20. The twelve
    // on each side start at y = 62 and step 38 px down to 480, so they fit between those rows.
    for (int i = 0; i < 24; ++i) {
        double x = 20 + i * 40;
        hedge(cr, x, 22, 22);
        hedge(cr, x, 522, 22);
    }
    for (int i = 0; i < 12; ++i) {
        hedge(cr, 22, 62 + i * 38, 20);
        hedge(cr, 938, 62 + i * 38, 20);
    }
    for (int i = 0; i < 30; ++i)
        flower(cr, 60 + scatter(i, 3) * 840, 55 + scatter(i, 4) * 430, 3.5, i % 2 ? palette::white : palette::gold);
}

void plainScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, Colour::hex(0xF7E3DF));
    cairo_paint(cr);
    // Twelve rows by twenty-one columns at 48 px; odd rows shift 24 px. Since 21 × 48 = 1008 px,
    // the shifted rows still reach past the right edge.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 21; ++column) {
            double x = column * 48 + (row % 2) * 24, y = row * 48;
            diamondFlower(cr, x, y, 7, Colour::hex(0xEBC5C0));
        }
    }
    vignette(cr, 0.18);
}

// A striped wall fills the top 400 px. A rail band at y 380–404 is drawn over the wall's foot, and
// twelve 80 px floor planks in two alternating tones fill the rest.
void hiringScreen(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 960, 400);
    setColour(cr, Colour::hex(0xF3D9D6));
    cairo_fill(cr);
    for (int x = 0; x < 960; x += 40) {
        cairo_rectangle(cr, x, 0, 16, 400);
        setColour(cr, Colour::hex(0xEAC3C2));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 380, 960, 24);
    fillAndInk(cr, Colour::hex(0xB9826A));
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 80, 404, 80, 136);
        fillAndInk(cr, (i % 2 ? Colour::hex(0xC9966F) : Colour::hex(0xBF8B66)));
    }
    vignette(cr, 0.2);
}

// A 16×16 tile: a pink ground with four 4 px diagonal stripes.
void diagonalFill(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, Colour::hex(0xE6B7B7));
    cairo_paint(cr);
    stripes(cr, 16, 16, 8, Colour::hex(0xD99C9F), 1);
}

// A framed box filling a picture's top `h` pixels: a cream face, a coloured rim and small
// ornaments at the corners.
void framedBox(cairo_t* cr, double w, double h, Colour face, Colour rim, double corner)
{
    // A shadow shape offset (1, 3) at 30% ink goes first, then the rim on top of it. The face is
    // inset 6 px inside the rim with a corner 5 px smaller, so the rim shows as a band around it.
    roundedRect(cr, 3, 5, w - 6, h - 8, corner);
    setColour(cr, palette::ink, 0.3);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, w - 6, h - 8, corner);
    fillAndInk(cr, rim);
    roundedRect(cr, 8, 8, w - 18, h - 20, corner - 5);
    setColour(cr, face);
    cairo_fill_preserve(cr);
    sheen(cr, 8, h - 12, 0.25);
    ink(cr);
    // Ornaments sit on the face's own corners, at 8 px from the left and top and at w − 10 and h −
    // 12.
    for (auto [x, y] : { std::pair { 8.0, 8.0 }, { w - 10, 8.0 }, { 8.0, h - 12 }, { w - 10, h - 12 } }) {
        diamondFlower(cr, x, y, 6, palette::gold);
    }
}

// Frames the whole canvas.
void framedBox(const Canvas& canvas, Colour face, Colour rim, double corner)
{
    framedBox(canvas.cr(), canvas.width(), canvas.height(), face, rim, corner);
}

// A notice rests centred 20 px above the window's bottom edge, its text at the top of an 80 px
// field centred there. So the box is drawn in the picture's upper part only, around two lines
// of text from the field's top, and the transparent rest may lie below the window. A longer
// notice grows the box upward by repeating the row halfway down the drawn part (row 33), so the
// rim must run straight there.
constexpr int MESSAGE_BOX_WIDTH = 400;
constexpr int MESSAGE_BOX_HEIGHT = 104;
constexpr int MESSAGE_BOX_DRAWN_HEIGHT = 70;

// Passes MESSAGE_BOX_DRAWN_HEIGHT instead of the canvas height, so framedBox fills only the top 70
// of the 104 rows.
void messageBox(const Canvas& canvas)
{
    framedBox(canvas.cr(), canvas.width(), MESSAGE_BOX_DRAWN_HEIGHT, palette::cream, palette::raspberry, 22);
}
void titleBox(const Canvas& canvas) { framedBox(canvas, palette::cream, palette::mauve, 20); }
void panelBox(const Canvas& canvas) { framedBox(canvas, palette::cream, palette::rose, 30); }

enum class Face { Up, Over, Down, Disabled };

// Up keeps the base colour. Over and Down apply shade to it with 0.35 and −0.15, and Disabled
// ignores the base entirely.
Colour faceColour(Face face, Colour base)
{
    switch (face) {
    case Face::Over:
        return base.shade(0.35);
    case Face::Down:
        return base.shade(-0.15);
    case Face::Disabled:
        return palette::stone;
    default:
        return base;
    }
}

// Pressed faces sink by two pixels; raised ones cast a shadow below.
void buttonFace(const Canvas& canvas, Face face, Colour base, const std::function<void(cairo_t*, double)>& shape)
{
    cairo_t* cr = canvas.cr();
    // Down is the only face drawn two pixels lower and without a shadow, so pressing looks like
    // sinking onto the shadow's place.
    double sink = face == Face::Down ? 2 : 0;
    if (face != Face::Down) {
        // The shadow is the unsunk shape moved 3 px down. save/restore keeps the translation from
        // reaching the face drawn next.
        cairo_save(cr);
        cairo_translate(cr, 0, 3);
        shape(cr, 0);
        setColour(cr, palette::ink, 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The shape is rebuilt each time it is needed because every cairo fill, stroke or clip without
    // _preserve uses up the path.
    shape(cr, sink);
    setColour(cr, faceColour(face, base));
    cairo_fill_preserve(cr);
    sheen(cr, sink, canvas.height() - 4 + sink, face == Face::Down ? 0.1 : 0.45);
    // A pale inner rim inside the ink line, like a bevelled edge.
    cairo_save(cr);
    // Clipping to the shape and stroking 7 px wide leaves only the inner 3.5 px of the stroke
    // visible, a band just inside the outline.
    cairo_clip_preserve(cr);
    setColour(cr, palette::cream, face == Face::Disabled ? 0.3 : 0.6);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    ink(cr);
    // The hover face adds a 6 px gold stroke clipped inside the shape, which shows as a 3 px band.
    // The gold also covers the inner half of the ink line, so the outline is inked again
    // afterwards.
    if (face == Face::Over) {
        shape(cr, sink);
        cairo_save(cr);
        cairo_clip(cr);
        shape(cr, sink);
        setColour(cr, palette::gold);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_restore(cr);
        shape(cr, sink);
        ink(cr);
    }
}

// Gold flowers at both ends of a wide face.
void endFlowers(cairo_t* cr, double w, double h, double sink)
{
    // Flowers sit 19 px in from each end and two pixels below the middle. They move down by
    // `sink`, so they ride with a pressed face.
    for (double x : { 19.0, w - 19 })
        diamondFlower(cr, x, h / 2 + 2 + sink, 7, palette::gold);
}

// Pushes img/button/<stem>_up.png, _over and _down, plus _disabled only when withDisabled is set.
// Each painter captures the face, base, shape and ornament by value. The shape and ornament get
// height − 4, which leaves room for the 3 px shadow under the face.
void addFaces(Catalogue& catalogue, const std::string& stem, int w, int h, Colour base,
    std::function<void(cairo_t*, double, double, double)> shape, bool withDisabled = false,
    std::function<void(cairo_t*, double, double, double)> ornament = nullptr)
{
    std::pair<const char*, Face> states[]
        = { { "_up", Face::Up }, { "_over", Face::Over }, { "_down", Face::Down }, { "_disabled", Face::Disabled } };
    for (auto [suffix, face] : states) {
        if (face == Face::Disabled && !withDisabled)
            continue;
        catalogue.push_back(
            { "img/button/" + stem + suffix + ".png", w, h, [=](const Canvas& canvas) {
                 // The inner lambda captures by reference. This holds only because buttonFace
                 // calls it right away, inside this painter.
                 buttonFace(canvas, face, base,
                     [&](cairo_t* cr, double sink) { shape(cr, canvas.width(), canvas.height() - 4, sink); });
                 if (ornament)
                     ornament(canvas.cr(), canvas.width(), canvas.height() - 4, face == Face::Down ? 2 : 0);
             } });
    }
}

// A corner radius of half the height gives round ends. For the 280×62 select button, h is 58, the
// rectangle is 54 high and the radius is 27.
void ribbonShape(cairo_t* cr, double w, double h, double sink)
{
    roundedRect(cr, 3, 2 + sink, w - 6, h - 4, (h - 4) / 2);
}

void squareShape(cairo_t* cr, double w, double h, double sink) { roundedRect(cr, 3, 2 + sink, w - 6, h - 4, 16); }

void circleShape(cairo_t* cr, double w, double h, double sink)
{
    // Taking the smaller side and subtracting 2.5 keeps the ink line inside the canvas. For 60×64,
    // h is 60, so the radius is 27.5.
    circle(cr, w / 2, h / 2 + sink, std::min(w, h) / 2 - 2.5);
}

void shieldShape(cairo_t* cr, double w, double h, double sink) { shieldPath(cr, w / 2, 2 + sink, w - 8, h - 6); }

// A disc of radius 16 centred on the 40×40 icon, leaf-coloured with a white tick when on, stone
// with a white cross when off.
void toggleIcon(const Canvas& canvas, bool on)
{
    cairo_t* cr = canvas.cr();
    circle(cr, 20, 20, 16);
    fillAndInk(cr, on ? palette::leaf : palette::stone);
    if (on) {
        cairo_move_to(cr, 11, 20);
        cairo_line_to(cr, 18, 27);
        cairo_line_to(cr, 29, 13);
    } else {
        cairo_move_to(cr, 13, 13);
        cairo_line_to(cr, 27, 27);
        cairo_move_to(cr, 27, 13);
        cairo_line_to(cr, 13, 27);
    }
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A pill-shaped bar shaded left to right from `from` to `to`. Three white ticks mark the quarters,
// at w/4, w/2 and 3w/4, spanning 30–70% of the height. With hearts set, a heart is drawn at the
// right end, sized at 0.32 of the height.
void meter(const Canvas& canvas, Colour from, Colour to, bool hearts)
{
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(gradient, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, to.r, to.g, to.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    sheen(cr, 1.5, h - 1.5, 0.45);
    ink(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, w * i / 4, h * 0.3);
        cairo_line_to(cr, w * i / 4, h * 0.7);
        setColour(cr, palette::white, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (hearts)
        heart(cr, w - h / 2 - 1, h / 2, h * 0.32, palette::raspberry);
}

// A pentagon pointing down to the bottom centre, with its sides straight from the top to 45% of
// the height. Every point sits 1.5 px inside the canvas, which keeps the outline unclipped.
void marker(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    cairo_move_to(cr, w / 2, h - 1.5);
    cairo_line_to(cr, 1.5, h * 0.45);
    cairo_line_to(cr, 1.5, 1.5);
    cairo_line_to(cr, w - 1.5, 1.5);
    cairo_line_to(cr, w - 1.5, h * 0.45);
    cairo_close_path(cr);
    fillAndInk(cr, palette::white);
}

} // namespace

// All backgrounds are 960×540, and diagonal_fill is a 16×16 tile. The message box takes the
// 400×104 size from the constants, whose drawn part is only the top 70 rows.
void addInterface(Catalogue& catalogue)
{
    catalogue.push_back({ "img/background/background_title_screen.png", 960, 540, titleScreen });
    catalogue.push_back({ "img/background/background_quenmoor.png", 960, 540, quenmoorScreen });
    catalogue.push_back({ "img/background/background_pause.png", 960, 540, pauseScreen });
    catalogue.push_back({ "img/background/background_estate.png", 960, 540, estateScreen });
    catalogue.push_back({ "img/background/background_plain.png", 960, 540, plainScreen });
    catalogue.push_back({ "img/background/background_hiring_screen.png", 960, 540, hiringScreen });
    catalogue.push_back({ "img/diagonal_fill.png", 16, 16, diagonalFill });
    catalogue.push_back({ "img/message_box.png", MESSAGE_BOX_WIDTH, MESSAGE_BOX_HEIGHT, messageBox });
    catalogue.push_back({ "img/title_box_wide.png", 470, 72, titleBox });
    catalogue.push_back({ "img/panel_box_medium.png", 360, 470, panelBox });
    addFaces(catalogue, "button_select", 280, 62, palette::rose, ribbonShape, false, endFlowers);
    addFaces(catalogue, "button_short_select", 150, 62, palette::rose, ribbonShape, false, endFlowers);
    addFaces(catalogue, "button_plain", 72, 76, palette::rose, squareShape);
    addFaces(catalogue, "button_toggle", 72, 76, Colour::hex(0xC9DDA8), squareShape);
    addFaces(catalogue, "button_circle", 60, 64, palette::white, circleShape);
    addFaces(catalogue, "button_shield", 116, 132, palette::rose, shieldShape, true);
    catalogue.push_back({ "img/button/toggle_on.png", 40, 40, [](const Canvas& c) { toggleIcon(c, true); } });
    catalogue.push_back({ "img/button/toggle_off.png", 40, 40, [](const Canvas& c) { toggleIcon(c, false); } });
    catalogue.push_back({ "img/hiring/warmth_meter.png", 150, 24,
        [](const Canvas& c) { meter(c, palette::cornflower, palette::raspberry, true); } });
    catalogue.push_back({ "img/hiring/efficiency_meter.png", 84, 24,
        [](const Canvas& c) { meter(c, palette::stone, palette::leaf, false); } });
    catalogue.push_back({ "img/hiring/efficiency_meter_small.png", 60, 16,
        [](const Canvas& c) { meter(c, palette::stone, palette::leaf, false); } });
    catalogue.push_back({ "img/icon/slider_position.png", 15, 21, marker });
    catalogue.push_back({ "img/icon/slider_position_small.png", 11, 15, marker });
}

} // namespace assetgen
