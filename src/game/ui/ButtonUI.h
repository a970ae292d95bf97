#pragma once

#include "game/ui/ActionButtonUI.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace maid {

// A labelled button: a select face, normal or short, with its label centred over it.
class ButtonUI : public ActionButtonUI {
public:
    static constexpr const char* LABEL_FONT = "fonts/gabriola.ttf";
    static constexpr int LABEL_SIZE = 32;
    static constexpr int LABEL_COLOUR = 0x4E2A38;
    static constexpr int LABEL_WIDTH = 260;
    static constexpr int SHORT_LABEL_WIDTH = 130;
    static constexpr int LABEL_HEIGHT = 36;

    ButtonUI();
    static std::shared_ptr<ButtonUI> make();
    // A short button with its label and action, placed at (x, y).
    static std::shared_ptr<ButtonUI> makeShort(const std::string& label, Action action, double x, double y);

    // Sets the text only: the label box keeps its size and place.
    virtual ButtonUI& changeLabel(const std::string& label);
    // Called again to replace label, action (none leaves a button that never acts) and width.
    virtual ButtonUI& setup(const std::string& label, Action action, bool isShort = false);

    const std::shared_ptr<pf::display::Bitmap> bitmap { std::make_shared<pf::display::Bitmap>(nullptr, true) };
    const std::shared_ptr<pf::display::TextField> textField;
    // The short face and the narrow label box.
    bool isShort { false };

protected:
    pf::display::Bitmap& face() override { return *bitmap; }
    std::string facePath(const std::string& state) const override;
};

} // namespace maid
