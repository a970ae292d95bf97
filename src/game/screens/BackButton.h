#pragma once

#include "game/ui/ActionButtonUI.h"

#include <memory>

namespace maid {

class IconButtonUI;

// Returns to the screen shown before, with the pressed button as the payload.
ActionButtonUI::Action returnToLastScreen();

// The way back offered by screens: the back icon on the default face, in the bottom-left
// corner. Without an action of the screen's own, it returns to the screen shown before.
std::shared_ptr<IconButtonUI> makeBackButton();
std::shared_ptr<IconButtonUI> makeBackButton(ActionButtonUI::Action action);

} // namespace maid
