#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/render/TextPainter.h"

#include <memory>
#include <string>

namespace maid {

// The box a notice is shown in: a half-transparent picture with the text over it, both
// centred on the artwork's origin. It never takes the pointer, so clicks reach the screen below.
// A text longer than the picture holds grows the box upward: its bottom edge stays put, so a
// notice resting near the window's bottom shows whole.
class MessageUI : public BaseUI {
public:
    static constexpr const char* PICTURE = "img/message_box.png";
    static constexpr double PICTURE_ALPHA = 0.85;
    static constexpr int TEXT_WIDTH = 360;
    static constexpr int TEXT_HEIGHT = 80;
    // How much text the picture's face holds below the field's top: two lines.
    static constexpr int TEXT_ROOM = 36;
    // The most the box grows: then it is as tall as the window. Only a damaged file could give
    // a longer text, which is cut rather than drawn into an ever taller picture.
    static constexpr int MAX_GROWTH = 436;
    // A row of the picture between the rim's corners, where the frame runs straight: repeating
    // it makes the box taller without bending the corners.
    static constexpr int PICTURE_STRETCH_ROW = 33;

    MessageUI();

    void setup(const std::string& text);

    const std::shared_ptr<pf::display::Bitmap> messageBox;
    const std::shared_ptr<pf::display::TextField> messageText;

private:
    void growUpward(int extra);

    const std::shared_ptr<pf::display::BitmapData> m_picture;
    // Where the picture and the text lie when the box is not grown.
    double m_pictureY = 0;
    double m_textY = 0;
    // Lays the text out as the screen will, to learn how tall it is.
    pf::render::TextPainter m_textLayout;
};

} // namespace maid
