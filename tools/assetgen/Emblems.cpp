/*
 * Draws the shield emblems. A table pairs each name and field colour with an emblem painter, and
 * addEmblems appends one 80 by 88 picture per entry plus a question-mark shield. shieldWith draws
 * the cream outer shield, then the inset field with its sheen and ink, then calls the emblem on
 * top. The painters share the centre line kCx and draw in picture coordinates, each finishing its
 * shapes with fillAndInk or ink so no path is left open for the next step.
 */
#include "Catalogue.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>
#include <cstring>

namespace assetgen {

namespace {

// kCx = 40 is the picture's centre line; kMidY is the text centre used when no crown sits above
// the letters.
constexpr int kEmblemWidth = 80, kEmblemHeight = 88;
constexpr double kCx = kEmblemWidth / 2.0;
constexpr double kMidY = 40;
const char* const kMonogramFont = "EB Garamond Bold";

// The agency's shield: a field colour, a cream border and the emblem drawn on top.
void shieldWith(cairo_t* cr, Colour field, const std::function<void(cairo_t*)>& emblem)
{
    // The second, smaller shield drawn inside this one leaves a cream border around the coloured
    // field.
    shieldPath(cr, kCx, 3, kEmblemWidth - 8, kEmblemHeight - 7);
    fillAndInk(cr, palette::cream);
    shieldPath(cr, kCx, 9, kEmblemWidth - 20, kEmblemHeight - 20);
    setColour(cr, field);
    // fill_preserve keeps the field path for sheen, which keeps it again so ink can outline it.
    cairo_fill_preserve(cr);
    // The sheen runs from y 9 down to y 77, the span of the inner shield.
    sheen(cr, 9, kEmblemHeight - 11, 0.35);
    ink(cr);
    // The emblem is drawn last so it sits over the field and its sheen.
    emblem(cr);
}

// The stem comes first, then two leaves either side at y 54, then five petals at 72-degree steps
// starting straight up around (40, 34), and last a darker centre over them.
void rose(cairo_t* cr)
{
    cairo_move_to(cr, kCx, 58);
    cairo_line_to(cr, kCx, 44);
    // A width of 3 pixels makes the stem heavier than the default 2.
    ink(cr, 3);
    for (double side : { -1.0, 1.0 }) {
        ellipse(cr, kCx + side * 8, 54, 6, 3);
        fillAndInk(cr, palette::leaf);
    }
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        circle(cr, kCx + std::cos(a) * 7, 34 + std::sin(a) * 7, 7);
        fillAndInk(cr, Colour::hex(0xE04A5F));
    }
    circle(cr, kCx, 34, 5);
    fillAndInk(cr, Colour::hex(0xB8283E));
}

// Two mirrored side petals come first, so the taller centre petal drawn after them overlaps their
// bases; a gold band then covers where they meet.
void lily(cairo_t* cr)
{
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, kCx, 50);
        cairo_curve_to(cr, kCx + side * 4, 38, kCx + side * 20, 30, kCx + side * 17, 22);
        cairo_curve_to(cr, kCx + side * 12, 30, kCx + side * 6, 40, kCx, 50);
        cairo_close_path(cr);
        fillAndInk(cr, palette::white);
    }
    cairo_move_to(cr, kCx, 52);
    cairo_curve_to(cr, kCx - 8, 38, kCx - 5, 24, kCx, 16);
    cairo_curve_to(cr, kCx + 5, 24, kCx + 8, 38, kCx, 52);
    cairo_close_path(cr);
    fillAndInk(cr, palette::white);
    roundedRect(cr, kCx - 12, 48, 24, 5, 2);
    fillAndInk(cr, palette::gold);
}

// The outline is filled, sheened and inked first; the facet lines are then stroked over it.
void emerald(cairo_t* cr)
{
    cairo_move_to(cr, kCx - 16, 30);
    cairo_line_to(cr, kCx - 9, 21);
    cairo_line_to(cr, kCx + 9, 21);
    cairo_line_to(cr, kCx + 16, 30);
    cairo_line_to(cr, kCx, 56);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0x3CC48A));
    cairo_fill_preserve(cr);
    sheen(cr, 21, 56, 0.5);
    ink(cr);
    cairo_move_to(cr, kCx - 16, 30);
    cairo_line_to(cr, kCx + 16, 30);
    // move_to starts a separate sub-path, so the crown line and the V of facets are not joined.
    cairo_move_to(cr, kCx - 6, 30);
    cairo_line_to(cr, kCx, 56);
    cairo_line_to(cr, kCx + 6, 30);
    ink(cr);
}

void book(cairo_t* cr)
{
    // Each page is a curved shape mirrored about the spine at kCx, followed by three thin stone
    // lines; their width 1.5 is set in user units, not through deviceWidth.
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, kCx, 28);
        cairo_curve_to(cr, kCx + side * 8, 23, kCx + side * 16, 23, kCx + side * 20, 26);
        cairo_line_to(cr, kCx + side * 20, 52);
        cairo_curve_to(cr, kCx + side * 16, 49, kCx + side * 8, 49, kCx, 54);
        cairo_close_path(cr);
        fillAndInk(cr, palette::white);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, kCx + side * 5, 33 + i * 6);
            cairo_line_to(cr, kCx + side * 15, 32 + i * 6);
            setColour(cr, palette::stone);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

void chefHat(cairo_t* cr)
{
    // The three circles are built into one path and filled together; ink then outlines each
    // circle, so the overlaps show as lines.
    for (auto [x, y, r] : { std::tuple { kCx - 10, 30.0, 9.0 }, { kCx, 24.0, 11.0 }, { kCx + 10, 30.0, 9.0 } })
        circle(cr, x, y, r);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    ink(cr);
    // The band is drawn after the puffs so it covers their lower edges.
    roundedRect(cr, kCx - 13, 32, 26, 18, 3);
    fillAndInk(cr, palette::white);
    cairo_move_to(cr, kCx - 13, 43);
    cairo_line_to(cr, kCx + 13, 43);
    ink(cr);
}

// The snow cap shares its top point with the peak at (50, 20).
void mountain(cairo_t* cr)
{
    cairo_move_to(cr, kCx - 24, 54);
    cairo_line_to(cr, kCx - 8, 26);
    cairo_line_to(cr, kCx, 38);
    cairo_line_to(cr, kCx + 10, 20);
    cairo_line_to(cr, kCx + 24, 54);
    cairo_close_path(cr);
    fillAndInk(cr, palette::slate.shade(0.2));
    cairo_move_to(cr, kCx + 4, 30.5);
    cairo_line_to(cr, kCx + 10, 20);
    cairo_line_to(cr, kCx + 15.5, 32);
    cairo_line_to(cr, kCx + 10, 29);
    cairo_close_path(cr);
    fillAndInk(cr, palette::white);
}

void river(cairo_t* cr)
{
    // Each wave is stroked twice along one path: 7 wide in ink, kept by stroke_preserve, then 3.5
    // wide in white, leaving ink edges 1.75 wide.
    for (int i = 0; i < 3; ++i) {
        double y = 28 + i * 10;
        cairo_move_to(cr, kCx - 20, y);
        cairo_curve_to(cr, kCx - 12, y - 6, kCx - 6, y + 6, kCx, y);
        cairo_curve_to(cr, kCx + 6, y - 6, kCx + 12, y + 6, kCx + 20, y);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

// Hull, then wheels over it, then turret and barrel, each later shape overlapping the one before.
void tank(cairo_t* cr)
{
    roundedRect(cr, kCx - 22, 40, 44, 12, 6);
    fillAndInk(cr, Colour::hex(0x5E6B3A));
    for (int i = 0; i < 4; ++i) {
        circle(cr, kCx - 15 + i * 10, 46, 3);
        fillAndInk(cr, palette::stone);
    }
    roundedRect(cr, kCx - 13, 28, 24, 13, 4);
    fillAndInk(cr, Colour::hex(0x8C9A5C));
    cairo_rectangle(cr, kCx + 10, 31, 16, 4);
    fillAndInk(cr, Colour::hex(0x8C9A5C));
}

// y is the crown's middle; its points rise to y - 5 and its base sits at y + 8.
void crown(cairo_t* cr, double y)
{
    cairo_move_to(cr, kCx - 12, y + 8);
    cairo_line_to(cr, kCx - 14, y - 2);
    cairo_line_to(cr, kCx - 6, y + 3);
    cairo_line_to(cr, kCx, y - 5);
    cairo_line_to(cr, kCx + 6, y + 3);
    cairo_line_to(cr, kCx + 14, y - 2);
    cairo_line_to(cr, kCx + 12, y + 8);
    cairo_close_path(cr);
    fillAndInk(cr, palette::gold);
}

// With a crown at y 22, the letters drop to 44 beneath it; more than two letters are set at size
// 22, fewer at 28.
void monogram(cairo_t* cr, const char* letters, bool withCrown)
{
    if (withCrown)
        crown(cr, 22);
    centredText(
        cr, letters, kCx, withCrown ? 44 : kMidY, kMonogramFont, std::strlen(letters) > 2 ? 22 : 28, palette::cream);
}

} // namespace

// Each picture path is built from the entry's name; the table order is the order the pictures join
// the catalogue.
void addEmblems(Catalogue& catalogue)
{
    struct Shield {
        const char* name;
        Colour field;
        std::function<void(cairo_t*)> emblem;
    };
    const Shield shields[] = {
        { "cooking", palette::tangerine, chefHat },
        { "cpp", palette::plum, [](cairo_t* cr) { monogram(cr, "CPP", false); } },
        { "emerald", Colour::hex(0x2E6B4F), emerald },
        { "hr", palette::cornflower, [](cairo_t* cr) { monogram(cr, "HR", false); } },
        { "book", palette::roof, book },
        { "kvp", Colour::hex(0x2F3A66), [](cairo_t* cr) { monogram(cr, "KvP", true); } },
        { "lilly", palette::mauve, lily },
        { "mountain", Colour::hex(0x6FA4C9), mountain },
        { "river", Colour::hex(0x2C6E9B), river },
        { "rose", palette::rose.shade(0.3), rose },
        { "sip", palette::slate, [](cairo_t* cr) { monogram(cr, "SIP", true); } },
        { "tank", Colour::hex(0xB8A77A), tank },
    };
    for (const auto& shield : shields) {
        // The lambda copies the field colour and emblem, since the local table no longer exists
        // when the picture is painted.
        catalogue.push_back({ std::string("img/icon/shield_icon_") + shield.name + ".png", kEmblemWidth, kEmblemHeight,
            [field = shield.field, emblem = shield.emblem](const Canvas& c) { shieldWith(c.cr(), field, emblem); } });
    }
    // The question shield is appended after the loop, with a stone field and a white "?" at size
    // 40.
    catalogue.push_back({ "img/icon/shield_question.png", kEmblemWidth, kEmblemHeight, [](const Canvas& c) {
                             shieldWith(c.cr(), palette::stone, [](cairo_t* cr) {
                                 centredText(cr, "?", kCx, kMidY, kMonogramFont, 40, palette::white);
                             });
                         } });
}

} // namespace assetgen
