/*
 * Renders two review pictures from files already written under the asset folder. writeContactSheet
 * reads each catalogue picture back, fits it onto a checkerboard cell of a twelve-column grid
 * below one sample line per packaged font, and captions it with its file name and size.
 * writeMaidLooks reads the figure sheets and stacks skin, outfit, hair and accessory sheets for
 * five fixed looks, once in walk order and once in pose order. Both paint a Canvas and save it as
 * PNG; a picture that cannot be read back throws.
 */
#include "ContactSheet.h"
#include "Palette.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface is owned by a unique_ptr with cairo_surface_destroy as deleter, so it is released
// when the status check throws as well as when the caller is done.
Surface loadPng(const std::string& file)
{
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read back " + file);
    return surface;
}

void label(cairo_t* cr, const std::string& text, double x, double y, double width, int size)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(("DejaVu Sans " + std::to_string(size)).c_str());
    pango_layout_set_font_description(layout, font);
    // Pango widths are in Pango units, so the cell width is multiplied by PANGO_SCALE.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    // A name too long for the cell is cut from its start, keeping the end of the file name and the
    // size visible.
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    setColour(cr, palette::ink);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    // The font description is freed once the layout has used it, and the layout reference is
    // dropped last.
    pango_font_description_free(font);
    g_object_unref(layout);
}

// A light and dark checkerboard, so transparent parts and white trims both show.
void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, Colour::hex(0xD9D4DE));
    cairo_paint(cr);
    setColour(cr, Colour::hex(0xC4BECB));
    // Dark squares fill alternate columns, shifted by one on each row; squares that overrun the
    // box edge are trimmed by the clip.
    for (int row = 0; row * 8 < h; ++row)
        for (int column = row % 2; column * 8 < w; column += 2)
            cairo_rectangle(cr, x + column * 8, y + row * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Copies one picture scaled to fit the box, keeping its proportions and crisp pixels when enlarged.
void placeFitted(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h)
{
    double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    // The scale fits both axes but never exceeds 2: a 64 by 96 picture in a 152 box gets
    // min(2.375, 1.583, 2) = 1.583.
    double scale = std::min({ w / pw, h / ph, 2.0 });
    cairo_save(cr);
    // Centres the scaled picture within the box on both axes.
    cairo_translate(cr, x + (w - pw * scale) / 2, y + (h - ph * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Nearest filtering keeps pixel edges sharp at 1x and above; shrunk pictures are smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A line of text set in the font file itself, as the game will show it.
void fontSample(cairo_t* cr, const FontSample& font, const std::string& assetDir, double y)
{
    std::string file = assetDir + "/" + font.path;
    // The face is made from a fontconfig pattern naming the file and face index 0, so the packaged
    // file is drawn rather than a font looked up by family.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 32);
    setColour(cr, palette::plum);
    cairo_move_to(cr, 12, y);
    std::string text = font.id + " (" + font.path + "): New game, Load game, Purchase. Édith hires maids: $11,150,000";
    cairo_show_text(cr, text.c_str());
    // The context's face is reset before the face is destroyed, so the context no longer points at
    // it.
    cairo_set_font_face(cr, nullptr);
    cairo_font_face_destroy(face);
}

} // namespace

void writeContactSheet(const Catalogue& catalogue, const std::vector<FontSample>& fonts, const std::string& assetDir,
    const std::string& file)
{
    // Each cell is 160 square with a 28-high caption band below; each font sample takes a 44-high
    // line.
    constexpr int columns = 12, cell = 160, caption = 28, fontLine = 44;
    // Rows round up: 25 pictures give (25 + 11) / 12 = 3 rows.
    int rows = static_cast<int>((catalogue.size() + columns - 1) / columns);
    // With 2 fonts the grid starts at 2 * 44 + 12 = 100, and the sample baselines fall at 40 and
    // 84.
    int top = static_cast<int>(fonts.size()) * fontLine + 12;
    Canvas sheet(columns * cell, top + rows * (cell + caption));
    cairo_t* cr = sheet.cr();
    setColour(cr, palette::cream);
    cairo_paint(cr);
    for (size_t i = 0; i < fonts.size(); ++i)
        fontSample(cr, fonts[i], assetDir, 40 + static_cast<double>(i) * fontLine);
    for (size_t i = 0; i < catalogue.size(); ++i) {
        double x = static_cast<double>(i % columns) * cell;
        double y = top + static_cast<double>(i / columns) * (cell + caption);
        // A 4 inset on each side leaves a 152 square for the picture.
        checkerboard(cr, x + 4, y + 4, cell - 8, cell - 8);
        Surface picture = loadPng(assetDir + "/" + catalogue[i].path);
        placeFitted(cr, picture.get(), x + 4, y + 4, cell - 8, cell - 8);
        // Keeps only the text after the last slash; a path without one keeps the whole path, since
        // npos plus one wraps to 0.
        std::string name = catalogue[i].path.substr(catalogue[i].path.rfind('/') + 1);
        // The caption starts just below the picture box, inside the caption band.
        label(cr, name + " " + std::to_string(catalogue[i].width) + "x" + std::to_string(catalogue[i].height), x + 2,
            y + cell - 2, cell - 4, 7);
    }
    sheet.savePng(file);
}

namespace {

// Each field is a file name inside its folder under img/.
struct Look {
    const char* outfit;
    const char* hair;
    const char* hairAccessory; // null for none
    bool glasses;
};

// Lays one look's layers over each other in the order a renderer uses, for the walk or the pose grid.
void composeGrid(cairo_t* cr, const std::string& assetDir, const Look& look, bool poseGrid, double x, double y)
{
    // Walk order is skin, outfit, hair; the pose grid swaps outfit and hair, so there hair lies
    // under the outfit. Glasses and then the hair accessory always go on top.
    std::vector<std::string> layers
        = { "img/skin/skin_pale.png", std::string("img/outfit/") + look.outfit, std::string("img/hair/") + look.hair };
    if (poseGrid)
        std::swap(layers[1], layers[2]);
    if (look.glasses)
        layers.push_back("img/accessory/accessory_glasses.png");
    if (look.hairAccessory)
        layers.push_back(std::string("img/hair_accessory/") + look.hairAccessory);
    // Every sheet is placed at the slot origin, and the clip picks one part: 256 wide from the
    // left for the walk frames, or 254 wide from x 256 for the poses, both 384 tall.
    double left = poseGrid ? 256 : 0;
    for (const auto& layer : layers) {
        Surface sheet = loadPng(assetDir + "/" + layer);
        cairo_save(cr);
        cairo_rectangle(cr, x + left, y, poseGrid ? 254 : 256, 384);
        cairo_clip(cr);
        // The whole sheet is positioned at (x, y), so the walk and pose parts of one look share a
        // single 510-wide slot without overlapping.
        cairo_set_source_surface(cr, sheet.get(), x, y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

} // namespace

void writeMaidLooks(const std::string& assetDir, const std::string& file)
{
    const Look looks[] = {
        { "outfit_blue_long.png", "hair_lightbrown_short.png", "accessory_maid_cap.png", false },
        { "outfit_red_short.png", "hair_golden_ponytail.png", "accessory_red_ribbon.png", true },
        { "outfit_black_long.png", "hair_black_long.png", "accessory_maid_band.png", false },
        { "outfit_purple_short.png", "hair_ultrapink_bobble.png", "accessory_yellow_ribbon.png", false },
        { "outfit_green_underwear.png", "hair_red_long.png", "accessory_maid_ribbon.png", true },
    };
    constexpr int columns = 3, margin = 20;
    int rows = static_cast<int>((std::size(looks) + columns - 1) / columns);
    // Each slot is 510 wide (256 walk plus 254 pose) and 384 tall, with margins of 20; five looks
    // in three columns give 2 rows and a 1610 by 828 canvas.
    Canvas canvas(columns * (510 + margin) + margin, rows * (384 + margin) + margin);
    cairo_t* cr = canvas.cr();
    setColour(cr, palette::cream);
    cairo_paint(cr);
    for (size_t i = 0; i < std::size(looks); ++i) {
        double x = margin + static_cast<double>(i % columns) * (510 + margin);
        double y = margin + static_cast<double>(i / columns) * (384 + margin);
        // Both calls draw into the same slot, and their clip rectangles do not overlap.
        composeGrid(cr, assetDir, looks[i], false, x, y);
        composeGrid(cr, assetDir, looks[i], true, x, y);
    }
    canvas.savePng(file);
}

} // namespace assetgen
