#include "game/ui/ToggleButtonUI.h"

namespace maid {

void ToggleButtonUI::updateToggleImage()
{
    // Weak: the icon button is the toggle's own and must not keep it alive.
    button->setup(on ? ON_ICON : OFF_ICON,
        Listener::weakMethod(
            std::static_pointer_cast<ToggleButtonUI>(shared_from_this()), &ToggleButtonUI::handleActivation),
        FACE_PREFIX);
}

void ToggleButtonUI::toggle()
{
    on = !on;
    updateToggleImage();
    toggled.dispatch(shared_from_this());
}

bool ToggleButtonUI::getState() const { return on; }

void ToggleButtonUI::setState(bool value)
{
    on = value;
    updateToggleImage();
}

void ToggleButtonUI::handleActivation(const Dynamic&) { toggle(); }

void ToggleButtonUI::setup()
{
    updateToggleImage();
    artwork->addChild(button->artwork);
}

} // namespace maid
