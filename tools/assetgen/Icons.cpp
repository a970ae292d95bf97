/*
 * Registers 43 flat icons with the catalogue: estate buildings, task symbols, coloured cross
 * tokens, trend arrows, screen button icons, hearts and a few map badges. Each icon is a plain
 * function that draws with cairo in the icon's own pixel units. add wraps it into a catalogue
 * painter that receives the canvas's cairo context when the entry is rendered. Shapes are drawn
 * back to front, so each later call covers the ones before it. Small helpers (box, roofOver,
 * windows, ground, door) build the buildings from the shared palette.
 */
#include "Catalogue.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using Paint = std::function<void(cairo_t*)>;

// Adapts a painter that needs only a cairo context to the catalogue's Canvas-based painter. paint
// is moved into the closure, which outlives this call.
void add(Catalogue& catalogue, std::string path, int w, int h, Paint paint)
{
    catalogue.push_back({ std::move(path), w, h, [paint = std::move(paint)](const Canvas& c) { paint(c.cr()); } });
}

void box(cairo_t* cr, double x, double y, double w, double h, Colour colour)
{
    cairo_rectangle(cr, x, y, w, h);
    fillAndInk(cr, colour);
}

// Triangle roof whose base runs along y from x - 3 to x + w + 3, overhanging 3 units each side,
// with the peak h above the middle. household's roofOver(10, 24, 32, 18) spans 7 to 45 at y 24 and
// peaks at (26, 6). Callers pass a y a little below their box's top, so the roof covers that edge.
void roofOver(cairo_t* cr, double x, double y, double w, double h, Colour colour)
{
    cairo_move_to(cr, x - 3, y);
    cairo_line_to(cr, x + w / 2, y - h);
    cairo_line_to(cr, x + w + 3, y);
    cairo_close_path(cr);
    fillAndInk(cr, colour);
}

// Grid of square panes stepping size + gap across and down. office's windows(16, 16, 3, 3, 5, 2.5)
// puts columns at 16, 23.5 and 31; the last ends at 36, inside its 12 to 40 wall.
void windows(cairo_t* cr, double x, double y, int columns, int rows, double size, double gap)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            cairo_rectangle(cr, x + c * (size + gap), y + r * (size + gap), size, size);
            fillAndInk(cr, palette::sky);
        }
}

// Lawn ellipse centred at (w / 2, h - 5) with radii w / 2 - 3 and 4. At 52 by 52 it spans x 3 to
// 49 and y 43 to 51. Every estate icon draws it first so the building stands over it.
void ground(cairo_t* cr, double w, double h)
{
    ellipse(cr, w / 2, h - 5, w / 2 - 3, 4);
    setColour(cr, palette::landDark);
    cairo_fill(cr);
}

void door(cairo_t* cr, double x, double y, double w, double h)
{
    // The corner radius is w / 2.5, for example 3.6 for a 9-wide door.
    roundedRect(cr, x, y, w, h, w / 2.5);
    fillAndInk(cr, palette::roof.shade(-0.2));
}

// Estate icons, 52 by 52, each a building standing on a patch of lawn.
void household(cairo_t* cr)
{
    ground(cr, 52, 52);
    // The chimney comes before the house and roof so the roof slope covers its foot. At x 34 the
    // slope from (26, 6) to (45, 24) is near y 13.6, so only the chimney from y 8 down to there
    // shows.
    box(cr, 34, 8, 6, 12, palette::brick);
    box(cr, 10, 22, 32, 24, palette::cream);
    roofOver(cr, 10, 24, 32, 18, palette::roof);
    door(cr, 22, 33, 9, 13);
    windows(cr, 13, 29, 1, 1, 7, 0);
    windows(cr, 33, 29, 1, 1, 7, 0);
}

void mansion(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 4, 24, 44, 22, palette::parchment);
    roofOver(cr, 4, 25, 44, 10, palette::roof);
    // Four 4-wide columns from y 26 to 44; the stone step drawn last covers their feet.
    for (double x : { 12.0, 20.0, 28.0, 36.0 }) {
        cairo_rectangle(cr, x, 26, 4, 18);
        fillAndInk(cr, palette::white);
    }
    // The gold disc is drawn after the roof and sits over its peak at (26, 15).
    circle(cr, 26, 14, 6);
    fillAndInk(cr, palette::gold);
    box(cr, 4, 44, 44, 3, palette::stone);
}

void estateIcon(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 3, 26, 14, 20, palette::cream);
    box(cr, 35, 26, 14, 20, palette::cream);
    roofOver(cr, 3, 27, 14, 9, palette::roof);
    roofOver(cr, 35, 27, 14, 9, palette::roof);
    // The central block comes after both wings and overlaps each by one unit (16 to 17 and 35 to
    // 36). Its roof likewise covers the wing roofs.
    box(cr, 16, 18, 20, 28, palette::parchment);
    roofOver(cr, 16, 19, 20, 12, palette::roof);
    door(cr, 22, 35, 8, 11);
    // Two 3.5-unit panes 5 apart, at x 6 to 9.5 and 11 to 14.5, inside the 3 to 17 wing.
    windows(cr, 6, 31, 2, 1, 3.5, 1.5);
    windows(cr, 38, 31, 2, 1, 3.5, 1.5);
}

void farm(cairo_t* cr)
{
    ground(cr, 52, 52);
    roundedRect(cr, 35, 10, 11, 36, 5);
    fillAndInk(cr, palette::stone);
    box(cr, 6, 24, 28, 22, palette::brick);
    roofOver(cr, 6, 25, 28, 14, palette::roof);
    cairo_rectangle(cr, 14, 32, 12, 14);
    fillAndInk(cr, palette::cream);
    // The door's two diagonals are separate subpaths inked by one ink call after the door's fill,
    // so they lie on top.
    cairo_move_to(cr, 14, 32);
    cairo_line_to(cr, 26, 46);
    cairo_move_to(cr, 26, 32);
    cairo_line_to(cr, 14, 46);
    ink(cr);
}

void garden(cairo_t* cr)
{
    ground(cr, 52, 52);
    // cairo_arc joins a line from any current point, so a new subpath is started first. The
    // outline goes over the outer half circle of radius 18 from (8, 28) to (44, 28), then down the
    // right post to y 46 and up its inner side at x 36. It then runs back over the inner radius-10
    // half circle to (16, 28) and down the left post, leaving the arch open in the middle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 26, 28, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 44, 46);
    cairo_line_to(cr, 36, 46);
    cairo_line_to(cr, 36, 28);
    cairo_arc_negative(cr, 26, 28, 10, 0, M_PI);
    cairo_line_to(cr, 16, 46);
    cairo_line_to(cr, 8, 46);
    cairo_close_path(cr);
    fillAndInk(cr, palette::forest);
    // Five flowers along the arch, each listed as x, y and colour.
    for (auto [x, y, c] : { std::tuple { 11.0, 17.0, palette::raspberry }, { 26.0, 9.0, palette::white },
             { 41.0, 17.0, palette::gold }, { 18.0, 11.0, palette::gold }, { 34.0, 11.0, palette::raspberry } })
        flower(cr, x, y, 4, c);
}

void office(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 12, 12, 28, 34, palette::brick);
    box(cr, 10, 9, 32, 4, palette::stone);
    windows(cr, 16, 16, 3, 3, 5, 2.5);
    door(cr, 22, 38, 8, 8);
}

void corporateOffice(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 6, 22, 14, 24, palette::stone);
    // The glass tower sits between the stone blocks; the right block, drawn after it, covers the
    // tower's last 2 units (34 to 36).
    box(cr, 18, 4, 18, 42, Colour::hex(0x8FB8D8));
    box(cr, 34, 16, 12, 30, palette::stone);
    // Bands every 6 units, at y 8, 14, 20, 26, 32 and 38, each from x 20 to 34 in white at 0.8.
    for (double y = 8; y < 42; y += 6) {
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 34, y);
        setColour(cr, palette::white, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    windows(cr, 9, 26, 2, 3, 3, 2);
    windows(cr, 37, 20, 1, 4, 5, 2);
}

void cafe(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 8, 20, 36, 26, palette::cream);
    // Six 7-wide scallops span x 6 to 48, past the 8 to 44 front. Each has a flat top and a curved
    // lower edge, raspberry when i is even and white when it is odd.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 6 + i * 7, 20);
        cairo_line_to(cr, 13 + i * 7, 20);
        cairo_line_to(cr, 13 + i * 7, 27);
        cairo_curve_to(cr, 11 + i * 7, 30, 8 + i * 7, 30, 6 + i * 7, 27);
        cairo_close_path(cr);
        fillAndInk(cr, i % 2 ? palette::white : palette::raspberry);
    }
    cairo_rectangle(cr, 12, 32, 12, 9);
    fillAndInk(cr, palette::sky);
    door(cr, 30, 32, 9, 14);
    // Sign disc above the front, with a tangerine trapezoid over it: 6 wide at y 10, narrowing to
    // 4 at y 15.
    circle(cr, 26, 12, 6);
    fillAndInk(cr, palette::white);
    cairo_move_to(cr, 23, 10);
    cairo_line_to(cr, 29, 10);
    cairo_line_to(cr, 28, 15);
    cairo_line_to(cr, 24, 15);
    cairo_close_path(cr);
    fillAndInk(cr, palette::tangerine);
}

void restaurant(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 6, 22, 40, 24, palette::parchment);
    roofOver(cr, 6, 23, 40, 8, palette::cornflower);
    windows(cr, 10, 28, 2, 1, 7, 3);
    door(cr, 32, 32, 9, 14);
    // Platter ellipse first, then a radius-8 half dome on it with its top at y 3, then the knob at
    // y 2.5. Each is drawn over the one before.
    ellipse(cr, 26, 12, 11, 2.5);
    fillAndInk(cr, palette::white);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 26, 11, 8, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillAndInk(cr, palette::stone.shade(0.3));
    circle(cr, 26, 2.5, 1.8);
    fillAndInk(cr, palette::stone);
}

void securityFirm(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 8, 18, 36, 28, palette::slate.shade(0.4));
    // Four 4-unit panes 8 apart, at x 12, 20, 28 and 36, the last ending at 40 inside the 8 to 44
    // wall.
    windows(cr, 12, 24, 4, 1, 4, 4);
    door(cr, 22, 34, 8, 12);
    shieldPath(cr, 26, 3, 16, 18);
    fillAndInk(cr, palette::gold);
}

void militaryDepot(cairo_t* cr)
{
    ground(cr, 52, 52);
    // One Bezier from (4, 46) to (48, 46) with both controls at height 22. At its middle it
    // reaches a quarter of the way from 22 to 46, so the hut tops out at y 28.
    cairo_move_to(cr, 4, 46);
    cairo_curve_to(cr, 4, 22, 48, 22, 48, 46);
    cairo_close_path(cr);
    fillAndInk(cr, Colour::hex(0x7D8A4E));
    door(cr, 19, 34, 14, 12);
    // The flagpole runs from y 28 up to 6 as a bare inked line. The raspberry pennant starts at y
    // 7, just under the pole's top.
    cairo_move_to(cr, 40, 28);
    cairo_line_to(cr, 40, 6);
    ink(cr);
    cairo_move_to(cr, 40, 7);
    cairo_line_to(cr, 50, 10);
    cairo_line_to(cr, 40, 14);
    cairo_close_path(cr);
    fillAndInk(cr, palette::raspberry);
}

void tankDepot(cairo_t* cr)
{
    ground(cr, 52, 52);
    box(cr, 4, 14, 44, 32, palette::stone);
    roofOver(cr, 4, 15, 44, 6, palette::slate);
    // Dark doorway first, then the tank over it: hull, turret and a barrel reaching to x 43, in
    // two olive tones.
    box(cr, 8, 22, 36, 24, palette::slate.shade(-0.2));
    roundedRect(cr, 10, 36, 32, 8, 4);
    fillAndInk(cr, Colour::hex(0x5E6B3A));
    roundedRect(cr, 14, 29, 20, 8, 3);
    fillAndInk(cr, Colour::hex(0x7D8A4E));
    cairo_rectangle(cr, 33, 31, 10, 3);
    fillAndInk(cr, Colour::hex(0x7D8A4E));
}

// Task icons, 36 by 36: white symbols that sit on the task kind's coloured circle.
void taskSecurity(cairo_t* cr)
{
    shieldPath(cr, 18, 3, 26, 30);
    fillAndInk(cr, palette::white);
    // The circle and the trapezoid are built as one path and filled once in palette::ink, so they
    // join into a single dark mark on the white shield.
    circle(cr, 18, 15, 3.5);
    cairo_move_to(cr, 16.5, 16);
    cairo_line_to(cr, 15, 24);
    cairo_line_to(cr, 21, 24);
    cairo_line_to(cr, 19.5, 16);
    cairo_close_path(cr);
    setColour(cr, palette::ink);
    cairo_fill(cr);
}

void taskFinance(cairo_t* cr)
{
    // Coins stack upward at y 28, 22 and 16, bottom first, so each covers part of the one below.
    // The big coin with the dollar sign is drawn last.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 15, 28 - i * 6, 10, 4);
        fillAndInk(cr, palette::white);
    }
    circle(cr, 24, 14, 9);
    fillAndInk(cr, palette::white);
    centredText(cr, "$", 24, 14, "DejaVu Sans Bold", 13, palette::gold);
}

void taskService(cairo_t* cr)
{
    ellipse(cr, 18, 29, 15, 3);
    fillAndInk(cr, palette::white);
    cairo_new_sub_path(cr);
    // A half dome of radius 12 centred at (18, 27), so its top is at y 15. The knob below sits
    // just above it at 12.5.
    cairo_arc(cr, 18, 27, 12, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillAndInk(cr, palette::white);
    circle(cr, 18, 12.5, 2.5);
    fillAndInk(cr, palette::white);
}

void taskGardening(cairo_t* cr)
{
    cairo_move_to(cr, 18, 33);
    cairo_curve_to(cr, 18, 24, 17, 18, 18, 12);
    // The stem is inked before the leaves so their fills cover the joint at (18, 20).
    ink(cr, 3.5);
    // side mirrors one leaf: -1 draws it left of the stem, 1 to the right, both starting and
    // ending at (18, 20).
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, 18, 20);
        cairo_curve_to(cr, 18 + side * 4, 10, 18 + side * 13, 10, 18 + side * 15, 12);
        cairo_curve_to(cr, 18 + side * 13, 20, 18 + side * 6, 22, 18, 20);
        cairo_close_path(cr);
        fillAndInk(cr, palette::white);
    }
    circle(cr, 18, 8, 4);
    fillAndInk(cr, palette::white);
}

void taskCooking(cairo_t* cr)
{
    for (double x : { 12.0, 18.0, 24.0 }) {
        cairo_move_to(cr, x, 12);
        cairo_curve_to(cr, x - 3, 9, x + 3, 6, x, 3);
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    roundedRect(cr, 6, 15, 24, 16, 5);
    fillAndInk(cr, palette::white);
    // The rim is wider than the pot (3 to 33 against 6 to 30) and drawn after it, so it lies
    // across the pot's top.
    roundedRect(cr, 3, 14, 30, 4, 2);
    fillAndInk(cr, palette::white);
}

void taskSpecial(cairo_t* cr)
{
    star(cr, 18, 19, 15, 6.5, 5);
    fillAndInk(cr, palette::white);
}

void crossToken(cairo_t* cr, Colour colour)
{
    // Plus outline traced through 12 corners starting at the top arm's left corner. Arms are 7
    // wide (8.5 to 15.5) and span 2 to 22, so the cross is centred in the 24-unit icon.
    cairo_move_to(cr, 8.5, 2);
    for (auto [x, y] : { std::pair { 15.5, 2.0 }, { 15.5, 8.5 }, { 22.0, 8.5 }, { 22.0, 15.5 }, { 15.5, 15.5 },
             { 15.5, 22.0 }, { 8.5, 22.0 }, { 8.5, 15.5 }, { 2.0, 15.5 }, { 2.0, 8.5 }, { 8.5, 8.5 } })
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    setColour(cr, colour);
    // fill_preserve keeps the path for sheen and ink. The 2 and 22 passed to sheen are the cross's
    // top and bottom.
    cairo_fill_preserve(cr);
    sheen(cr, 2, 22, 0.45);
    ink(cr);
}

// Trend arrows: one to three chevrons up or down, or a level bar.
void arrow(cairo_t* cr, int count, bool up)
{
    Colour colour = up ? palette::leaf : palette::raspberry;
    double spacing = 6;
    // Chevrons are 6 apart and centred on y 12: first = 12 - (count - 1) * 3. So 1 gives 12, 2
    // gives 9 and 15, and 3 gives 6, 12 and 18.
    double first = 12 - (count - 1) * spacing / 2;
    for (int i = 0; i < count; ++i) {
        double y = first + i * spacing;
        // Up chevrons point to y - 5 with their ends at y + 2; down ones mirror that. For three up
        // chevrons the top tip is at 1 and the lowest ends at 20, inside the 24 cell.
        double tip = up ? y - 5 : y + 5;
        cairo_move_to(cr, 3, up ? y + 2 : y - 2);
        cairo_line_to(cr, 12, tip);
        cairo_line_to(cr, 21, up ? y + 2 : y - 2);
        setColour(cr, palette::ink);
        // Each chevron is stroked twice along the same path: 6.5 wide in ink, then 3 wide in the
        // trend colour. That leaves a 1.75-unit dark border on each side.
        cairo_set_line_width(cr, 6.5);
        cairo_stroke_preserve(cr);
        setColour(cr, colour);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void balanced(cairo_t* cr)
{
    // A corner radius of 3 is half the bar's height of 6, giving fully round ends. The bar spans x
    // 3 to 21 around 12 and y 9 to 15.
    roundedRect(cr, 3, 9, 18, 6, 3);
    fillAndInk(cr, palette::gold);
}

// Icons of the screens' picture buttons, 44 by 44.
void arrowButtonIcon(cairo_t* cr, bool forward)
{
    // The context is saved and restored around the mirror so the flip does not carry into later
    // drawing. For back, translate then scale by -1 maps x to 44 - x, so the tip at 39 lands at 5.
    cairo_save(cr);
    if (!forward) {
        cairo_translate(cr, 44, 0);
        cairo_scale(cr, -1, 1);
    }
    // Shaft from x 6 to 22 between y 17 and 27, and head from y 7 to 37 with its tip at (39, 22).
    // The 7 and 37 given to sheen are the head's top and bottom.
    cairo_move_to(cr, 6, 17);
    cairo_line_to(cr, 22, 17);
    cairo_line_to(cr, 22, 7);
    cairo_line_to(cr, 39, 22);
    cairo_line_to(cr, 22, 37);
    cairo_line_to(cr, 22, 27);
    cairo_line_to(cr, 6, 27);
    cairo_close_path(cr);
    setColour(cr, palette::mauve);
    cairo_fill_preserve(cr);
    sheen(cr, 7, 37, 0.4);
    ink(cr);
    cairo_restore(cr);
}

void gearIcon(cairo_t* cr)
{
    star(cr, 22, 22, 19, 14, 8);
    fillAndInk(cr, palette::slate.shade(0.25));
    circle(cr, 22, 22, 6);
    fillAndInk(cr, palette::cream);
}

void hiringIcon(cairo_t* cr)
{
    shieldPath(cr, 20, 4, 30, 34);
    fillAndInk(cr, palette::rose);
    circle(cr, 20, 16, 5);
    fillAndInk(cr, palette::skin);
    cairo_move_to(cr, 11, 30);
    cairo_curve_to(cr, 12, 22, 28, 22, 29, 30);
    cairo_close_path(cr);
    fillAndInk(cr, palette::plum);
    // A green badge at (34, 32) drawn last over the shield's lower right. Its plus is two 10-long
    // white strokes, 3 wide, crossing at the badge centre.
    circle(cr, 34, 32, 8);
    fillAndInk(cr, palette::leaf);
    cairo_move_to(cr, 34, 27);
    cairo_line_to(cr, 34, 37);
    cairo_move_to(cr, 29, 32);
    cairo_line_to(cr, 39, 32);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void listIcon(cairo_t* cr)
{
    roundedRect(cr, 5, 3, 34, 38, 4);
    fillAndInk(cr, palette::cream);
    // Three rows 11 apart, at y 11, 22 and 33, each a dot and an inked line from x 20 to 33. The
    // middle dot is palette::hairBase and the others are plum.
    for (int i = 0; i < 3; ++i) {
        double y = 11 + i * 11;
        circle(cr, 13, y, 3.5);
        fillAndInk(cr, i == 1 ? palette::hairBase : palette::plum);
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 33, y);
        ink(cr);
    }
}

void mapIcon(cairo_t* cr)
{
    // Folded sheet: the top edge zigzags between y 9 and 4 and the bottom mirrors it between 35
    // and 40. The fold lines at x 15 and 29 are inked separately afterwards.
    cairo_move_to(cr, 3, 9);
    cairo_line_to(cr, 15, 4);
    cairo_line_to(cr, 29, 9);
    cairo_line_to(cr, 41, 4);
    cairo_line_to(cr, 41, 35);
    cairo_line_to(cr, 29, 40);
    cairo_line_to(cr, 15, 35);
    cairo_line_to(cr, 3, 40);
    cairo_close_path(cr);
    fillAndInk(cr, palette::parchment);
    cairo_move_to(cr, 15, 4);
    cairo_line_to(cr, 15, 35);
    cairo_move_to(cr, 29, 9);
    cairo_line_to(cr, 29, 40);
    ink(cr);
    cairo_move_to(cr, 6, 30);
    cairo_curve_to(cr, 12, 20, 20, 30, 26, 20);
    setColour(cr, palette::raspberry);
    cairo_set_line_width(cr, 2);
    // Route dashes are 3 on and 3 off. The dash is cleared right after the stroke because cairo
    // keeps it in the context state, so later strokes would otherwise be dashed too.
    cairo_set_dash(cr, (const double[]) { 3, 3 }, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    star(cr, 32, 18, 6, 2.5, 4);
    fillAndInk(cr, palette::raspberry);
}

void card(cairo_t* cr)
{
    roundedRect(cr, 2, 2, 28, 19, 3);
    fillAndInk(cr, palette::leaf);
    // The dark band across y 6 to 10 is filled without ink; only the gold block below it is inked.
    cairo_rectangle(cr, 2, 6, 28, 4);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_rectangle(cr, 6, 14, 8, 4);
    fillAndInk(cr, palette::gold);
}

void home(cairo_t* cr)
{
    cairo_rectangle(cr, 6, 11, 14, 11);
    fillAndInk(cr, palette::cream);
    // The roof base runs from 3 to 23 at y 12 with its peak at (13, 3), inside the 26 by 24 icon.
    roofOver(cr, 6, 12, 14, 9, palette::roof);
    cairo_rectangle(cr, 11, 15, 5, 7);
    fillAndInk(cr, palette::roof.shade(-0.2));
}

void mapMarker(cairo_t* cr)
{
    // Pin outline: from the tip at (18, 34), a curve to (5, 14), the top half of a radius-13
    // circle to (31, 14), and a mirrored curve back. The arc starts where the curve ends, so no
    // joining segment is added. The 1 and 34 given to sheen are the pin's top and tip.
    cairo_move_to(cr, 18, 34);
    cairo_curve_to(cr, 10, 24, 5, 19, 5, 14);
    cairo_arc(cr, 18, 14, 13, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 31, 19, 26, 24, 18, 34);
    cairo_close_path(cr);
    setColour(cr, palette::raspberry);
    cairo_fill_preserve(cr);
    sheen(cr, 1, 34, 0.4);
    ink(cr);
    circle(cr, 18, 14, 5);
    fillAndInk(cr, palette::white);
}

void ownedBadge(cairo_t* cr)
{
    circle(cr, 11, 11, 9);
    fillAndInk(cr, palette::leaf);
    cairo_move_to(cr, 6.5, 11);
    cairo_line_to(cr, 10, 14.5);
    cairo_line_to(cr, 15.5, 7.5);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

void forSaleBadge(cairo_t* cr)
{
    circle(cr, 11, 11, 9);
    fillAndInk(cr, palette::gold);
    centredText(cr, "$", 11, 11, "DejaVu Sans Bold", 12, palette::white);
}

} // namespace

void addIcons(Catalogue& catalogue)
{
    // Plain functions convert to the Paint std::function that add takes. Each name builds a 52 by
    // 52 path such as img/icon/estate_icon_corporate_office.png.
    const std::pair<const char*, void (*)(cairo_t*)> estates[] = { { "cafe", cafe },
        { "corporate_office", corporateOffice }, { "estate", estateIcon }, { "farm", farm }, { "garden", garden },
        { "mansion", mansion }, { "military_depot", militaryDepot }, { "office", office }, { "restaurant", restaurant },
        { "securityfirm", securityFirm }, { "tank_depot", tankDepot }, { "household", household } };
    for (auto [name, paint] : estates)
        add(catalogue, std::string("img/icon/estate_icon_") + name + ".png", 52, 52, paint);
    const std::pair<const char*, void (*)(cairo_t*)> tasks[]
        = { { "security", taskSecurity }, { "finance", taskFinance }, { "service", taskService },
              { "gardening", taskGardening }, { "cooking", taskCooking }, { "special", taskSpecial } };
    for (auto [name, paint] : tasks)
        add(catalogue, std::string("img/icon/task_") + name + ".png", 36, 36, paint);
    // Crosses and arrows need arguments, so their painters are lambdas that copy in the colour, or
    // the count and direction.
    const std::pair<const char*, Colour> crosses[] = { { "green", palette::leaf }, { "pink", palette::berry },
        { "orange", palette::tangerine }, { "blue", palette::cornflower }, { "yellow", palette::gold } };
    for (auto [name, colour] : crosses)
        add(catalogue, std::string("img/icon/cross/cross_") + name + ".png", 24, 24,
            [colour](cairo_t* cr) { crossToken(cr, colour); });
    const std::tuple<const char*, int, bool> arrows[] = { { "down_low", 1, false }, { "down_med", 2, false },
        { "down_high", 3, false }, { "up_low", 1, true }, { "up_med", 2, true }, { "up_high", 3, true } };
    for (auto [name, count, up] : arrows)
        add(catalogue, std::string("img/icon/arrow/arrow_") + name + ".png", 24, 24,
            [count, up](cairo_t* cr) { arrow(cr, count, up); });
    // The level bar takes no count or direction, so it is added on its own rather than through the
    // arrows table.
    add(catalogue, "img/icon/arrow/arrow_balanced.png", 24, 24, balanced);
    add(catalogue, "img/icon/button_icon_back.png", 44, 44, [](cairo_t* cr) { arrowButtonIcon(cr, false); });
    add(catalogue, "img/icon/button_icon_forward.png", 44, 44, [](cairo_t* cr) { arrowButtonIcon(cr, true); });
    add(catalogue, "img/icon/button_icon_settings.png", 44, 44, gearIcon);
    add(catalogue, "img/icon/button_icon_hiring.png", 44, 44, hiringIcon);
    add(catalogue, "img/icon/button_icon_esatelist.png", 44, 44, listIcon);
    add(catalogue, "img/icon/button_icon_map.png", 44, 44, mapIcon);
    // In both hearts the first two coordinates are half the canvas size: 12 and 11 for 24 by 22,
    // and 48 and 44 for 96 by 88.
    add(catalogue, "img/icon/heart_icon.png", 24, 22, [](cairo_t* cr) { heart(cr, 12, 11, 9, palette::raspberry); });
    add(catalogue, "img/icon/heart_icon_large.png", 96, 88,
        [](cairo_t* cr) { heart(cr, 48, 44, 40, palette::raspberry); });
    add(catalogue, "img/icon/credit-card-green.png", 32, 23, card);
    add(catalogue, "img/icon/home.png", 26, 24, home);
    add(catalogue, "img/maps/marker.png", 36, 36, mapMarker);
    add(catalogue, "img/maps/owned.png", 22, 22, ownedBadge);
    add(catalogue, "img/maps/for_sale.png", 22, 22, forSaleBadge);
}

} // namespace assetgen
