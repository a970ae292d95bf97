#pragma once

#include "game/core/Signal.h"
#include "game/screens/SaveSlotButtons.h"
#include "game/screens/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace maid {

class IconButtonUI;
class Saves;

// Copies the game being played into the auto-save slot or one of the player's three slots,
// then goes back. Every slot can be chosen, an empty one included. Keys do nothing here.
class SaveGameScreen : public Screen {
public:
    explicit SaveGameScreen(std::shared_ptr<Saves> savesModel);

    void show() override;
    void setup() override;
    void handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>& event) override;

    virtual void onSlotSelected(const Dynamic& button);
    virtual void onAutoSaveSelected(const Dynamic& button);
    // Labels every slot button with the game it holds.
    virtual void updateButtons();
    virtual void onSaveComplete(const Dynamic& payload);

    const std::shared_ptr<Saves> saves;
    std::shared_ptr<IconButtonUI> backButton;
    SlotButtons slotButtons;

private:
    // Goes back, and tells the player the game was saved only when the saves were written
    // while `saveRequest` ran: without a game, or when the store failed, nothing was saved. When
    // nothing was saved and that request read other slots than those shown (the file read only
    // then, or the folder its path names now), shows them instead.
    void saveAndGoBack(const std::function<void()>& saveRequest, const std::string& savedMessage);

    uint64_t m_savesWritten { 0 };
};

} // namespace maid
