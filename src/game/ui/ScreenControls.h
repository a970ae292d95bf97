#pragma once

#include "game/ui/ActionButtonUI.h"
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace maid {

class ButtonUI;
class TextUI;

// The small controls the screens build the same way, each made and placed in one call.

// A short text button, its middle at (x, y).
std::shared_ptr<ButtonUI> shortButton(const std::string& label, ActionButtonUI::Action action, double x, double y);
// A text in a translucent box of its own size, its top-left corner at (x, y).
std::shared_ptr<TextUI> borderedText(
    const std::string& placeholder, int32_t colour, double width, double height, double x, double y);
// The picture at `path`, its middle on (x, y) on whole pixels. Placed once: a picture shown in
// it later keeps this top-left corner.
std::shared_ptr<pf::display::Bitmap> centredPicture(const std::string& path, int x, int y);

} // namespace maid
