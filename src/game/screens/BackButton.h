#pragma once

#include "game/ui/ActionButtonUI.h"

#include <memory>

namespace maid {

class IconButtonUI;

// Returns to the screen shown before, with the pressed button as the payload. Only while the
// button is still on show: when another button's action replaced its screen before this one
// came due, going back from there would lead elsewhere (to a game that was since dropped).
ActionButtonUI::Action returnToLastScreen();

// The way back offered by screens: the back icon on the default face, in the bottom-left
// corner. Without an action of the screen's own, it returns to the screen shown before.
std::shared_ptr<IconButtonUI> makeBackButton();
std::shared_ptr<IconButtonUI> makeBackButton(ActionButtonUI::Action action);

} // namespace maid
