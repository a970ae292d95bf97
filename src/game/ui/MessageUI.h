#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace maid {

// The box a notice is shown in: a half-transparent picture with the text over it, both
// centred on the artwork's origin. It never takes the pointer, so clicks reach the screen below.
class MessageUI : public BaseUI {
public:
    static constexpr const char* PICTURE = "img/message_box.png";
    static constexpr double PICTURE_ALPHA = 0.85;
    static constexpr int TEXT_WIDTH = 360;
    static constexpr int TEXT_HEIGHT = 80;

    MessageUI();

    void setup(const std::string& text);

    const std::shared_ptr<pf::display::Bitmap> messageBox;
    const std::shared_ptr<pf::display::TextField> messageText;
};

} // namespace maid
