#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <memory>

namespace maid {

class ButtonUI;
class SaveGame;

// The continue hub, where a loaded game begins: the world map, the current estate and the
// game menu, their buttons lined up on the right.
class ContinueScreen : public Screen {
public:
    static constexpr double RIGHT_MARGIN = 80;

    void onEnterEstateButtonSelected(const Dynamic& button);
    // The middle button follows the number of estates: none, one (named by its type) or several.
    void updateEstatesButton();
    void onActiveGameChanged(const Dynamic& game);
    void show() override;
    void setup() override;

    std::shared_ptr<ButtonUI> settingsButton;
    std::shared_ptr<ButtonUI> enterEstateButton;
    std::shared_ptr<ButtonUI> mapButton;
    std::shared_ptr<SaveGame> activeGame;
};

} // namespace maid
