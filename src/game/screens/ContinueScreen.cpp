/*
 * Builds the continue hub's three right-hand buttons and keeps the middle one in step with the
 * loaded game's estates. setup makes, places and stacks the buttons, then listens for changes of
 * the active game. Both show and onActiveGameChanged first store the game in activeGame and then
 * call updateEstatesButton, which enables and relabels the middle button or disables it. Pressing
 * that button asks for the estate screen with the game's current estate.
 */
#include "game/screens/ContinueScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"
#include "game/ui/ButtonUI.h"

namespace maid {

void ContinueScreen::onEnterEstateButtonSelected(const Dynamic&)
{
    // Reached only while the button is enabled, which needs at least one estate; the current
    // estate is passed as it stands, even if empty.
    EventBus::requestEstateScreen.dispatch(activeGame->currentEstate);
}

void ContinueScreen::updateEstatesButton()
{
    // Relies on activeGame being set; both callers assign it just before calling.
    const auto& estates = activeGame->estates;
    if (estates.empty()) {
        enterEstateButton->disable();
        return;
    }
    enterEstateButton->enable();
    // With one estate whose type is named "Manor" the label reads "Enter Manor"; with two or more
    // it reads "Manage Estates".
    enterEstateButton->changeLabel(
        estates.size() == 1 ? "Enter " + estates.front()->getType()->name : "Manage Estates");
}

void ContinueScreen::onActiveGameChanged(const Dynamic& game)
{
    activeGame = game.as<SaveGame>();
    updateEstatesButton();
}

void ContinueScreen::show()
{
    Screen::show();
    activeGame = Main::activeGame();
    updateEstatesButton();
}

void ContinueScreen::setup()
{
    setBackground("img/background/background_quenmoor.png");
    auto self = std::static_pointer_cast<ContinueScreen>(shared_from_this());
    mapButton = ButtonUI::make();
    mapButton->setup("World Map", EventBus::requestMapScreen.dispatchFunction());
    enterEstateButton = ButtonUI::make();
    // A weak pointer, so the button's action does not keep the screen alive; a press after the
    // screen is gone does nothing.
    std::weak_ptr<ContinueScreen> weak = self;
    enterEstateButton->setup("Enter Estate", [weak](const Dynamic& button) {
        if (auto screen = weak.lock())
            screen->onEnterEstateButtonSelected(button);
    });
    settingsButton = ButtonUI::make();
    settingsButton->setup("Game Menu", EventBus::requestGamePause.dispatchFunction());

    // The middle button sits at three quarters of the height, the map button 50 pixels above it
    // and the game menu 50 below.
    const double quarter = HEIGHT * 3 / 4.0;
    // Each centre goes half its own width in from WIDTH minus RIGHT_MARGIN, so all right edges
    // line up 80 pixels from the right.
    for (auto [button, y] : { std::pair { mapButton, quarter - 50 }, std::pair { enterEstateButton, quarter },
             std::pair { settingsButton, quarter + 50 } })
        button->move(WIDTH - RIGHT_MARGIN - button->artwork->width() / 2, y);
    // Stays disabled until show or a game change finds an estate.
    enterEstateButton->disable();
    for (const auto& button : { settingsButton, enterEstateButton, mapButton })
        artwork->addChild(button->artwork);

    // Added once, at setup, so a game change also relabels the button while another screen is
    // shown.
    EventBus::activeGameChanged.add(Listener::method(self, &ContinueScreen::onActiveGameChanged));
}

} // namespace maid
