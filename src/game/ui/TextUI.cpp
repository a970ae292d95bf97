/*
 * Wraps one text field that is made on first use. Every method calls makeText first, which creates
 * the field once (default font and size, black, centred) and adds it to the artwork, so the
 * methods can be called in any order. A format change reads the default format, edits one property
 * and writes it back both as the default and over the existing text. makeTextInput makes the field
 * editable and relays its change events through textChanged.
 */
#include "game/ui/TextUI.h"

#include "game/core/Text.h"
#include "platform/display/Event.h"

namespace maid {

std::shared_ptr<TextUI> TextUI::makeFor(const std::string& text, int32_t colour)
{
    auto component = std::make_shared<TextUI>();
    component->setup(text, colour);
    return component;
}

void TextUI::makeText()
{
    // The field is made only once; later calls keep the one already added.
    if (text)
        return;
    text = Text::makeTextField(FONT, DEFAULT_SIZE, 0x000000, "center");
    artwork->addChild(text);
}

TextUI& TextUI::setup(const std::string& value, int32_t colour)
{
    makeText();
    fontColour(colour);
    return setText(value);
}

TextUI& TextUI::size(double width, double height)
{
    makeText();
    text->setWidth(width);
    text->setHeight(height);
    return *this;
}

TextUI& TextUI::changeFormat(const std::function<void(pf::display::TextFormat&)>& change)
{
    makeText();
    pf::display::TextFormat format = text->defaultTextFormat();
    change(format);
    text->setDefaultTextFormat(format);
    // The default format affects only text set later, so the existing text is reformatted as well.
    text->setTextFormat(format);
    return *this;
}

TextUI& TextUI::fontColour(int32_t colour)
{
    // Only the low 24 bits are kept, so 0xFF336699 becomes 0x336699.
    return changeFormat([colour](auto& format) { format.color = static_cast<uint32_t>(colour) & 0xFFFFFF; });
}

TextUI& TextUI::fontSize(double size)
{
    return changeFormat([size](auto& format) { format.size = size; });
}

TextUI& TextUI::align(const std::string& alignment)
{
    auto value = pf::display::textFormatAlignFromName(alignment);
    return changeFormat([value](auto& format) { format.align = value; });
}

TextUI& TextUI::leading(int pixels)
{
    return changeFormat([pixels](auto& format) { format.leading = pixels; });
}

// The field is made here too, though every caller makes it first: an early call is harmless.
TextUI& TextUI::setText(const std::string& value)
{
    makeText();
    text->setText(value);
    return *this;
}

std::string TextUI::getText()
{
    makeText();
    return text->text();
}

TextUI& TextUI::maxChars(int count)
{
    makeText();
    text->setMaxChars(count);
    return *this;
}

TextUI& TextUI::makeTextInput()
{
    makeText();
    text->setType(pf::display::TextFieldType::Input);
    text->setSelectable(true);
    artwork->setMouseEnabled(true);
    artwork->setMouseChildren(true);
    text->setMouseEnabled(true);
    // A second call replaces the signal, so listeners on the old one hear nothing more.
    textChanged = std::make_shared<Signal>();
    // Weak: the field may outlive the component in the display tree.
    std::weak_ptr<Signal> changed = textChanged;
    text->addEventListener(pf::display::Event::CHANGE, [changed](const std::shared_ptr<pf::display::Event>& event) {
        if (auto signal = changed.lock())
            signal->dispatch(event);
    });
    return *this;
}

} // namespace maid
