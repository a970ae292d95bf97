#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace pf::render {

// Lays text fields out with Pango and draws them. Layouts are kept per field and made
// again only when the field changed, so unchanged text costs no layout work.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the field's text in its box at the context's current place, at `alpha`; `typing`
    // tells whether the field has the keyboard.
    void paint(cairo_t* context, const display::TextField& field, bool typing, double alpha);
    // Draws the typing caret of the field at its caret position.
    void paintCaret(cairo_t* context, const display::TextField& field, double alpha);
    // How far an input field's line is scrolled to the left, in pixels. While the field has
    // the keyboard (`typing`) it follows the caret, so that the caret stays inside the box;
    // otherwise the line shows from its first letter, which is at its right end where it runs
    // from right to left. 0 for any other field.
    double scrollFor(const display::TextField& field, bool typing);
    // The size of the laid-out text and its number of lines, for measurement.
    struct Extent {
        double width = 0;
        double height = 0;
        int lines = 0;
    };
    Extent measure(const display::TextField& field);
    // Forgets the layouts of fields not painted since the last call.
    void sweep();

private:
    struct CachedLayout {
        std::weak_ptr<const display::TextField> field;
        uint64_t revision = 0;
        PangoLayout* layout = nullptr;
        double scroll = 0; // kept between paints, so that the line moves only when it must
        bool used = false;
    };
    PangoLayout* layoutFor(const display::TextField& field);
    void refreshFonts();

    PangoFontMap* m_fontMap = nullptr;
    PangoContext* m_context = nullptr;
    uint64_t m_fontGeneration = 0;
    std::unordered_map<const display::TextField*, CachedLayout> m_layouts;
};

} // namespace pf::render
