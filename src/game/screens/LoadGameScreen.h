#pragma once

#include "game/core/Signal.h"
#include "game/screens/SaveSlotButtons.h"
#include "game/screens/Screen.h"

#include <memory>

namespace maid {

class ButtonUI;
class IconButtonUI;
class Saves;

// Makes the game of a chosen slot the game being played (the switcher then shows the
// continue hub), and clears every slot at once, without asking. Only slots holding a game can
// be chosen. Keys do nothing here.
class LoadGameScreen : public Screen {
public:
    explicit LoadGameScreen(std::shared_ptr<Saves> savesModel);

    void show() override;
    void setup() override;
    void handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>& event) override;

    virtual void onClearAllSaves(const Dynamic& button);
    virtual void onSlotSelected(const Dynamic& button);
    virtual void onAutoSaveSelected(const Dynamic& button);

    const std::shared_ptr<Saves> saves;
    std::shared_ptr<IconButtonUI> backButton;
    SlotButtons slotButtons;
    std::shared_ptr<ButtonUI> clearSavesButton;

private:
    // Labels every slot button with the game it holds; an empty slot's button does nothing.
    void updateButtons();
};

} // namespace maid
