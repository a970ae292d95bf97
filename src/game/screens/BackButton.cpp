/*
 * Builds the icon button that takes the player back. By default, pressing it dispatches
 * requestLastScreen on the event bus with the press data. The button is placed half its artwork's
 * size plus CORNER_MARGIN in from the screen's left and bottom edges.
 */
#include "game/screens/BackButton.h"

#include "game/controller/EventBus.h"
#include "game/screens/Screen.h"
#include "game/ui/IconButtonUI.h"

namespace maid {

namespace {
constexpr const char* BACK_ICON = "img/icon/button_icon_back.png";
constexpr double CORNER_MARGIN = 20;
} // namespace

ActionButtonUI::Action returnToLastScreen()
{
    // The press data is passed on unchanged to every listener of requestLastScreen.
    return [](const Dynamic& pressed) { EventBus::requestLastScreen.dispatch(pressed); };
}

std::shared_ptr<IconButtonUI> makeBackButton() { return makeBackButton(returnToLastScreen()); }

std::shared_ptr<IconButtonUI> makeBackButton(ActionButtonUI::Action action)
{
    auto button = std::make_shared<IconButtonUI>();
    button->setup(BACK_ICON, std::move(action));
    // E.g. an artwork 40 wide gives x = 20 + 20 = 40.
    button->move(
        button->artwork->width() / 2 + CORNER_MARGIN, Screen::HEIGHT - button->artwork->height() / 2 - CORNER_MARGIN);
    return button;
}

} // namespace maid
