/*
 * Lays out a key text and a value text side by side, each call returning the object for chaining.
 * setup fixes sizes and places, and font sets the style and placeholder texts. background draws
 * from the texts' current places, so it belongs after setup.
 */
#include "game/ui/KeyValueTextUI.h"

namespace maid {

std::shared_ptr<KeyValueTextUI> KeyValueTextUI::make() { return std::make_shared<KeyValueTextUI>(); }

KeyValueTextUI::KeyValueTextUI()
{
    keyText->align("left");
    valueText->align("left");
    artwork->addChild(keyText->artwork);
    artwork->addChild(valueText->artwork);
}

KeyValueTextUI& KeyValueTextUI::setup(int spacing, int padding, double keyWidth, double valueWidth, double height)
{
    this->spacing = spacing;
    this->padding = padding;
    keyText->size(keyWidth, height);
    valueText->size(valueWidth, height);
    keyText->move(padding, padding);
    // Example: spacing 10, padding 4, key width 100: the value sits at 10 + 100 + 12 = 122. The
    // key rectangle ends at 108 and the value's begins at 118, leaving exactly the spacing.
    valueText->move(spacing + keyText->artwork->width() + 3 * padding, padding);
    return *this;
}

KeyValueTextUI& KeyValueTextUI::text(const std::string& key, const std::string& value)
{
    keyText->setText(key);
    valueText->setText(value);
    return *this;
}

KeyValueTextUI& KeyValueTextUI::font(double size, int32_t colour)
{
    // Resets both texts to placeholders, so text must come after font.
    keyText->setup("Key", colour);
    valueText->setup("Text", colour);
    keyText->fontSize(size);
    valueText->fontSize(size);
    return *this;
}

KeyValueTextUI& KeyValueTextUI::background(int32_t colour, double alpha)
{
    auto& graphics = artwork->graphics();
    // Cleared first so a repeated call replaces the rectangles instead of piling them.
    graphics.clear();
    for (const auto& part : { keyText, valueText }) {
        const auto& box = *part->artwork;
        graphics.beginFill(static_cast<uint32_t>(colour), alpha);
        graphics.drawRect(box.x() - padding, box.y() - padding, box.width() + 2 * padding, box.height() + 2 * padding);
        graphics.endFill();
    }
    return *this;
}

} // namespace maid
