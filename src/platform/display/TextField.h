#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

#include <cstdint>
#include <string>

namespace pf::display {

enum class TextFieldType { Dynamic, Input };

// A box of text in one format. The text wraps inside the box when `wordWrap` is on; the
// renderer lays it out. An input field holds one line, which shows from its first letter (at
// the right where the line runs from right to left), and while the field has the stage's
// focus scrolls sideways to keep the caret in the box; it takes typing while it has the focus
// and sends "change" after every edit that changes its text (never for text set by code).
class TextField : public InteractiveObject {
public:
    static constexpr double DEFAULT_SIDE = 100;
    // Space between the box's edge and its text, as the original framework leaves it.
    static constexpr double GUTTER = 2;

    const std::string& text() const { return m_text; }
    // Replaces the text, which takes the default format; the caret goes to its end.
    void setText(std::string text);

    const TextFormat& defaultTextFormat() const { return m_defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    // The format of the current text, applied to all of it.
    const TextFormat& textFormat() const { return m_format; }
    void setTextFormat(const TextFormat& format);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);
    // Whether the text breaks into lines at the box's width: never in an input field.
    bool wrapsLines() const { return m_wordWrap && m_type != TextFieldType::Input; }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool value) { m_selectable = value; }
    bool embedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool value) { m_embedFonts = value; }
    TextFieldType type() const { return m_type; }
    void setType(TextFieldType type);
    // Most characters typing may put in; 0 for no limit. Text set by code is not cut.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int value) { m_maxChars = value < 0 ? 0 : value; }

    // The box: setting width or height resizes it without scaling the text.
    void setWidth(double value) override;
    void setHeight(double value) override;
    double boxWidth() const { return m_boxWidth; }
    double boxHeight() const { return m_boxHeight; }
    Rectangle localBounds() const override { return { 0, 0, m_boxWidth, m_boxHeight }; }

    // Editing, driven by the stage while this field has the focus. Both give whether they
    // changed the text, and then send "change". Typed characters that break the line or
    // control the text (the C0 and C1 controls, the line and paragraph separators, the
    // direction's embeddings, overrides and isolates) are dropped.
    size_t caretIndex() const { return m_caret; } // a byte position in the text
    bool typeText(std::string_view typed);
    bool editKey(int keyCode);

    // Goes up with every change of text, format or box, for layout caches.
    uint64_t revision() const { return m_revision; }

protected:
    HitResult hitTestLocal(Point local) override;

private:
    void touch();
    bool replaceText(std::string text, size_t caret);

    std::string m_text;
    TextFormat m_defaultFormat;
    TextFormat m_format;
    bool m_wordWrap = false;
    bool m_selectable = true;
    bool m_embedFonts = false;
    TextFieldType m_type = TextFieldType::Dynamic;
    int m_maxChars = 0;
    double m_boxWidth = DEFAULT_SIDE;
    double m_boxHeight = DEFAULT_SIDE;
    size_t m_caret = 0;
    uint64_t m_revision = 0;
};

} // namespace pf::display
