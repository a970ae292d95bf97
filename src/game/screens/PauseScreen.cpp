/*
 * Builds the pause menu's six buttons and keeps track of the active game. Every button except
 * Continue only dispatches a request on the event bus; Continue returns to the screen shown
 * before. show enables Save Game only while Main reports an active game. onActiveGameChanged
 * updates activeGame between shows but leaves the button alone.
 */
#include "game/screens/PauseScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/SaveGame.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"

namespace maid {

namespace {

std::shared_ptr<ButtonUI> menuButton(const std::string& label, ActionButtonUI::Action action)
{
    auto button = ButtonUI::make();
    button->setup(label, std::move(action));
    return button;
}

} // namespace

void PauseScreen::setup()
{
    setBackground("img/background/background_pause.png", 0xFF611B);
    continueButton = menuButton("Continue", returnToLastScreen());
    newGameButton = menuButton("New Game", EventBus::requestNewGame.dispatchFunction());
    loadGameButton = menuButton("Load Game", EventBus::requestLoadGameScreen.dispatchFunction());
    saveGameButton = menuButton("Save Game", EventBus::requestSaveGameScreen.dispatchFunction());
    settingsButton = menuButton("Settings", EventBus::requestSettingsScreen.dispatchFunction());
    // Despite the member's name, this is the Exit Game button and it dispatches requestExit.
    creditsButton = menuButton("Exit Game", EventBus::requestExit.dispatchFunction());

    // Continue stands apart at the bottom: HEIGHT - half its height - 100 puts its lower edge 100
    // above the screen bottom. The other buttons stack 60 apart from y 80.
    continueButton->move(BUTTONS_X, HEIGHT - continueButton->artwork->height() / 2 - CONTINUE_BOTTOM_MARGIN);
    newGameButton->move(BUTTONS_X, 80);
    loadGameButton->move(BUTTONS_X, 140);
    saveGameButton->move(BUTTONS_X, 200);
    settingsButton->move(BUTTONS_X, 260);
    creditsButton->move(BUTTONS_X, 320);
    for (const auto& button :
        { continueButton, newGameButton, loadGameButton, saveGameButton, settingsButton, creditsButton })
        artwork->addChild(button->artwork);

    EventBus::activeGameChanged.add(
        Listener::method(std::static_pointer_cast<PauseScreen>(shared_from_this()), &PauseScreen::onActiveGameChanged));
}

void PauseScreen::show()
{
    Screen::show();
    activeGame = Main::activeGame();
    if (activeGame)
        saveGameButton->enable();
    else
        saveGameButton->disable();
}

void PauseScreen::onActiveGameChanged(const Dynamic& game) { activeGame = game.as<SaveGame>(); }

} // namespace maid
