#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace maid {

class ButtonUI;
class MaidUI;

// The title screen, first of every run: "New game" and "Load game", usable once the saved
// games have been read, over four posing maids whose looks change from run to run while
// their hair colours stay.
class IntroScreen : public Screen {
public:
    static constexpr double NEW_BUTTON_DELAY = 0.5;
    static constexpr double LOAD_BUTTON_DELAY = 0.6;

    void setup() override;
    // One posing figure, dressed after `name` but for its hair colour, fading in after its turn.
    void makeAvatar(int32_t x, int32_t y, int32_t index, const std::string& name, int32_t hairColourId);
    // The buttons wait for the saved games, so that "Load game" has them to offer.
    void onLoadGameDataEvent(const Dynamic& saves);

    std::shared_ptr<ButtonUI> newButton;
    std::shared_ptr<ButtonUI> loadButton;
    // Kept so that the figures go on answering clicks and the play-time switch.
    std::vector<std::shared_ptr<MaidUI>> figures;
};

} // namespace maid
