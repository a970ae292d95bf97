#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/TextUI.h"

#include <cstdint>
#include <memory>
#include <string>

namespace maid {

// One labelled value: a key text and a value text side by side, each optionally on a filled
// rectangle drawn in the artwork beneath both.
class KeyValueTextUI : public BaseUI {
public:
    static std::shared_ptr<KeyValueTextUI> make();

    KeyValueTextUI();

    // One rectangle behind each text, `padding` wider than it on every side; drawn from the
    // texts' places at the time of the call.
    KeyValueTextUI& background(int32_t colour, double alpha = 1);
    // Both texts read "Key" and "Text" in `colour` and `size` until the next `text`.
    KeyValueTextUI& font(double size, int32_t colour);
    KeyValueTextUI& text(const std::string& key, const std::string& value);
    // `spacing` is the gap between the two rectangles, `padding` the margin inside each.
    KeyValueTextUI& setup(int spacing, int padding, double keyWidth, double valueWidth, double height);

    const std::shared_ptr<TextUI> keyText { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> valueText { std::make_shared<TextUI>() };
    int spacing { 0 };
    int padding { 0 };
};

} // namespace maid
