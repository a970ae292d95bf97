#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <memory>

namespace maid {

class ButtonUI;
class SaveGame;

// The game menu: continue, start again, load, save, settings and exit, one button each.
// "Save Game" is offered only while a game is being played.
class PauseScreen : public Screen {
public:
    static constexpr double BUTTONS_X = WIDTH / 2.0;
    static constexpr double CONTINUE_BOTTOM_MARGIN = 100;

    void setup() override;
    void show() override;
    void onActiveGameChanged(const Dynamic& game);

    std::shared_ptr<ButtonUI> continueButton;
    std::shared_ptr<ButtonUI> newGameButton;
    std::shared_ptr<ButtonUI> loadGameButton;
    std::shared_ptr<ButtonUI> saveGameButton;
    std::shared_ptr<ButtonUI> settingsButton;
    std::shared_ptr<ButtonUI> creditsButton;
    std::shared_ptr<SaveGame> activeGame;
};

} // namespace maid
