#include "platform/render/TextPainter.h"

#include "platform/assets/FontRegistry.h"
#include "platform/render/CairoImage.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

namespace pf::render {
namespace {

using display::TextField;
using display::TextFormatAlign;

double innerWidth(const TextField& field) { return std::max(0.0, field.boxWidth() - 2 * TextField::GUTTER); }

void applyFormat(PangoLayout* layout, const TextField& field)
{
    const auto& format = field.textFormat();
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, format.font.empty() ? "serif" : format.font.c_str());
    pango_font_description_set_absolute_size(font, std::max(1.0, format.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if (format.align == TextFormatAlign::Center)
        alignment = PANGO_ALIGN_CENTER;
    else if (format.align == TextFormatAlign::Right)
        alignment = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, alignment);
    pango_layout_set_justify(layout, format.align == TextFormatAlign::Justify);
    pango_layout_set_spacing(layout, static_cast<int>(format.leading * PANGO_SCALE));
    // Without wrapping the lines keep their length; they are placed in the box below.
    pango_layout_set_width(layout, field.wrapsLines() ? static_cast<int>(innerWidth(field) * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // An input field holds one line, also where a text set by code holds a line break.
    pango_layout_set_single_paragraph_mode(layout, field.type() == display::TextFieldType::Input);
    pango_layout_set_text(layout, field.text().c_str(), static_cast<int>(field.text().size()));
}

double layoutWidth(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return logical.width;
}

// Where the caret lies from the laid-out text's left edge, and how high it is.
PangoRectangle caretPosition(PangoLayout* layout, const TextField& field)
{
    PangoRectangle position; // the strong cursor: where typed text of the layout's direction goes
    pango_layout_get_cursor_pos(layout, static_cast<int>(field.caretIndex()), &position, nullptr);
    return position;
}

// How far a line too long for the box is scrolled to show it from its first letter: not at all
// where it runs from left to right, to its right end where it runs from right to left.
double scrollToFirstLetter(PangoLayout* layout, const TextField& field)
{
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || pango_layout_line_get_resolved_direction(line) != PANGO_DIRECTION_RTL)
        return 0;
    return std::max(0.0, layoutWidth(layout) - innerWidth(field));
}

// Left edge of the laid-out text in the box, before scrolling: an unwrapped block is aligned
// as a whole, and an input line too long for its box starts at the left and scrolls.
double blockLeft(PangoLayout* layout, const TextField& field)
{
    if (field.wrapsLines())
        return TextField::GUTTER;
    double room = innerWidth(field) - layoutWidth(layout);
    if (field.type() == display::TextFieldType::Input)
        room = std::max(0.0, room);
    switch (field.textFormat().align) {
    case TextFormatAlign::Center:
        return TextField::GUTTER + room / 2;
    case TextFormatAlign::Right:
        return TextField::GUTTER + room;
    default:
        return TextField::GUTTER;
    }
}

} // namespace

TextPainter::TextPainter()
{
    m_fontMap = pango_cairo_font_map_new();
    m_context = pango_font_map_create_context(m_fontMap);
    // Sizes are pixels, and glyph shapes do not depend on where the text lands.
    pango_cairo_context_set_resolution(m_context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    m_fontGeneration = assets::FontRegistry::generation();
}

TextPainter::~TextPainter()
{
    for (auto& [key, cached] : m_layouts)
        g_object_unref(cached.layout);
    g_object_unref(m_context);
    g_object_unref(m_fontMap);
}

void TextPainter::refreshFonts()
{
    if (m_fontGeneration == assets::FontRegistry::generation())
        return;
    m_fontGeneration = assets::FontRegistry::generation();
    if (PANGO_IS_FC_FONT_MAP(m_fontMap))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_fontMap));
    pango_context_changed(m_context);
    for (auto& [key, cached] : m_layouts)
        cached.revision = ~uint64_t(0); // lay every field out again with the new fonts
}

PangoLayout* TextPainter::layoutFor(const TextField& field)
{
    refreshFonts();
    auto& cached = m_layouts[&field];
    bool sameField = !cached.field.expired() && cached.field.lock().get() == &field;
    if (!cached.layout || !sameField || cached.revision != field.revision()) {
        if (!cached.layout)
            cached.layout = pango_layout_new(m_context);
        if (!sameField)
            cached.scroll = 0;
        cached.field = std::static_pointer_cast<const TextField>(field.shared_from_this());
        cached.revision = field.revision();
        applyFormat(cached.layout, field);
    }
    cached.used = true;
    return cached.layout;
}

double TextPainter::scrollFor(const TextField& field, bool typing)
{
    if (field.type() != display::TextFieldType::Input)
        return 0;
    PangoLayout* layout = layoutFor(field);
    double& scroll = m_layouts[&field].scroll;
    // The caret stands at the end of a text set by code: followed, a long text would show
    // only its end wherever it is read. Its start shows until the field has the keyboard.
    if (!typing)
        return scroll = scrollToFirstLetter(layout, field);
    // Moved only as far as keeps the caret in the box, and never past the end of the text.
    double caret = double(caretPosition(layout, field).x) / PANGO_SCALE;
    double inner = innerWidth(field);
    double lowest = std::max(0.0, caret - inner);
    double highest = std::max(lowest, std::min(caret, layoutWidth(layout) - inner));
    scroll = std::clamp(scroll, lowest, highest);
    return scroll;
}

void TextPainter::paint(cairo_t* context, const TextField& field, bool typing, double alpha)
{
    PangoLayout* layout = layoutFor(field);
    double left = blockLeft(layout, field) - scrollFor(field, typing);
    cairo_save(context);
    cairo_rectangle(context, 0, 0, field.boxWidth(), field.boxHeight());
    cairo_clip(context);
    setSourceColour(context, field.textFormat().color, alpha);
    cairo_move_to(context, left, TextField::GUTTER);
    pango_cairo_show_layout(context, layout);
    cairo_restore(context);
}

void TextPainter::paintCaret(cairo_t* context, const TextField& field, double alpha)
{
    PangoLayout* layout = layoutFor(field);
    PangoRectangle position = caretPosition(layout, field);
    double left = blockLeft(layout, field) - scrollFor(field, true);
    // On whole pixels, so that the line is crisp: one column wide, its ends not blurred.
    double x = std::floor(left + double(position.x) / PANGO_SCALE) + 0.5;
    double top = std::round(TextField::GUTTER + double(position.y) / PANGO_SCALE);
    double height = std::round(std::max(double(position.height) / PANGO_SCALE, field.textFormat().size));
    cairo_save(context);
    setSourceColour(context, field.textFormat().color, alpha);
    cairo_set_line_width(context, 1);
    cairo_move_to(context, x, top);
    cairo_line_to(context, x, top + height);
    cairo_stroke(context);
    cairo_restore(context);
}

TextPainter::Extent TextPainter::measure(const TextField& field)
{
    PangoLayout* layout = layoutFor(field);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return { double(logical.width), double(logical.height), pango_layout_get_line_count(layout) };
}

void TextPainter::sweep()
{
    for (auto entry = m_layouts.begin(); entry != m_layouts.end();) {
        CachedLayout& cached = entry->second;
        if (cached.used && !cached.field.expired()) {
            cached.used = false;
            ++entry;
        } else {
            g_object_unref(cached.layout);
            entry = m_layouts.erase(entry);
        }
    }
}

} // namespace pf::render
