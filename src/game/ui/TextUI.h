#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace maid {

// A line or block of text in one wrapped text field, styled through chained setters; it can
// also be turned into the game's one typed entry. The field sits at the artwork's origin and
// is made by the first operation that needs it: black, 22 points, centred.
class TextUI : public BaseUI {
public:
    static constexpr const char* FONT = "fonts/alegreya-regular.ttf";
    static constexpr int DEFAULT_SIZE = 22;
    static constexpr int32_t DEFAULT_COLOUR = 0x136713;

    static std::shared_ptr<TextUI> makeFor(const std::string& text, int32_t colour = DEFAULT_COLOUR);

    TextUI() = default;

    // Most characters typing may put into the field; text set by code is not cut.
    TextUI& maxChars(int count);
    // Lets the player type into the field; every change of the typed text dispatches `textChanged`.
    TextUI& makeTextInput();
    TextUI& leading(int pixels);
    TextUI& fontColour(int32_t colour);
    TextUI& fontSize(double size);
    // "left", "center", "right" or "justify".
    TextUI& align(const std::string& alignment);
    TextUI& setText(const std::string& value);
    std::string getText();
    TextUI& setup(const std::string& value, int32_t colour = DEFAULT_COLOUR);
    void makeText();
    // Sizes the box the text wraps in; the artwork is not rescaled.
    TextUI& size(double width, double height) override;

    std::shared_ptr<pf::display::TextField> text;
    // Made by makeTextInput; the payload is the field's change event.
    std::shared_ptr<Signal> textChanged;

private:
    // Changes one property of the default format and applies it to the text already shown.
    TextUI& changeFormat(const std::function<void(pf::display::TextFormat&)>& change);
};

} // namespace maid
