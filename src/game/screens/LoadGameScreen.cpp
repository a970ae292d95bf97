/*
 * Lists the autosave and the save slots as buttons for loading, with a way back and a button to
 * clear every save. setup makes the buttons once; each show relabels them from the saves. Slot 0
 * is the autosave and the rest are looked up with gameInSlot. Empty slots get no action. A choice
 * sends a load request with its saved game, and clearing sends its own request, then shows the
 * screen again.
 */
#include "game/screens/LoadGameScreen.h"

#include "game/controller/EventBus.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"

namespace maid {

namespace {
constexpr double CLEAR_BUTTON_BOTTOM_MARGIN = 40;
}

LoadGameScreen::LoadGameScreen(std::shared_ptr<Saves> savesModel)
    : saves(std::move(savesModel))
{
}

void LoadGameScreen::setup()
{
    setBackground("img/background/background_pause.png", 0xFF611B);
    slotButtons = makeSaveSlotButtons();
    backButton = makeBackButton();
    clearSavesButton = ButtonUI::make();
    clearSavesButton->setup("Clear All Saves",
        Listener::weakMethod(
            std::static_pointer_cast<LoadGameScreen>(shared_from_this()), &LoadGameScreen::onClearAllSaves));
    // Centred across the width, its centre half the back button's height plus 40 pixels above the
    // bottom.
    clearSavesButton->move(WIDTH / 2.0, HEIGHT - backButton->artwork->height() / 2 - CLEAR_BUTTON_BOTTOM_MARGIN);
    artwork->addChild(backButton->artwork);
    artwork->addChild(clearSavesButton->artwork);
    for (const auto& button : slotButtons)
        artwork->addChild(button->artwork);
}

void LoadGameScreen::show()
{
    Screen::show();
    updateButtons();
}

// Keys do nothing on this screen.
void LoadGameScreen::handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>&) { }

void LoadGameScreen::updateButtons()
{
    auto self = std::static_pointer_cast<LoadGameScreen>(shared_from_this());
    // Slot 0 always stands for the autosave, filled or not.
    auto autosave = saves->get_autosave();
    if (autosave)
        slotButtons[0]->setup(autosave->saveName, Listener::weakMethod(self, &LoadGameScreen::onAutoSaveSelected));
    else
        slotButtons[0]->setup("< No Autosave >", nullptr);
    // Starts at 1, since 0 is the autosave.
    for (size_t slot = 1; slot < slotButtons.size(); ++slot) {
        if (auto game = gameInSlot(*saves, slot))
            slotButtons[slot]->setup(game->saveName, Listener::weakMethod(self, &LoadGameScreen::onSlotSelected));
        else
            slotButtons[slot]->setup("< Empty Slot >", nullptr);
    }
}

void LoadGameScreen::onSlotSelected(const Dynamic& button)
{
    // slotOfButton turns the pressed button back into the slot it stands for.
    EventBus::requestLoadSaveGame.dispatch(gameInSlot(*saves, slotOfButton(slotButtons, button)));
}

void LoadGameScreen::onAutoSaveSelected(const Dynamic&)
{
    EventBus::requestLoadSaveGame.dispatch(saves->get_autosave());
}

void LoadGameScreen::onClearAllSaves(const Dynamic&)
{
    EventBus::requestClearAllSaves.dispatch(shared_from_this());
    // Shown again, so the buttons are relabelled after the clear.
    show();
}

} // namespace maid
