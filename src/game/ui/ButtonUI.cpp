/*
 * Builds labelled buttons. The constructor makes the label field; setup then adds the face and
 * label, sizes and centres the label, and shows the up face.
 */
#include "game/ui/ButtonUI.h"

#include "game/core/Text.h"

namespace maid {

ButtonUI::ButtonUI()
    : textField(Text::makeTextField(LABEL_FONT, LABEL_SIZE, LABEL_COLOUR, "center"))
{
}

std::shared_ptr<ButtonUI> ButtonUI::make() { return std::make_shared<ButtonUI>(); }

std::shared_ptr<ButtonUI> ButtonUI::makeShort(const std::string& label, Action action, double x, double y)
{
    auto button = make();
    button->setup(label, std::move(action), true);
    button->move(x, y);
    return button;
}

ButtonUI& ButtonUI::changeLabel(const std::string& label)
{
    textField->setText(label);
    return *this;
}

// The face is added before the label so the label sits above it. upState runs last because
// facePath reads isShort, which must already be set, to pick the face.
ButtonUI& ButtonUI::setup(const std::string& label, Action activationAction, bool shortFace)
{
    action = std::move(activationAction);
    isShort = shortFace;
    artwork->addChild(bitmap);
    artwork->addChild(textField);
    changeLabel(label);
    textField->setWidth(isShort ? SHORT_LABEL_WIDTH : LABEL_WIDTH);
    textField->setHeight(LABEL_HEIGHT);
    center(*textField);
    upState();
    return *this;
}

// For example, a short button's "over" face is img/button/button_short_select_over.png.
std::string ButtonUI::facePath(const std::string& state) const
{
    return std::string("img/button/") + (isShort ? "button_short_select_" : "button_select_") + state + ".png";
}

} // namespace maid
