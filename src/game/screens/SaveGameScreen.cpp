/*
 * Lets the player copy the running game into the auto-save slot or a player slot. `setup` builds
 * the shared slot column and subscribes `onSaveComplete` to the bus, and every show relabels the
 * buttons from the saves model. A button press goes through `onSlotSelected` or
 * `onAutoSaveSelected` to `saveAndGoBack`, which dispatches the request and compares
 * `m_savesWritten` before and after it. So only a completion signalled before the request returns
 * counts as a save.
 */
#include "game/screens/SaveGameScreen.h"

#include "game/controller/EventBus.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "platform/runtime/ValueText.h"

namespace maid {

SaveGameScreen::SaveGameScreen(std::shared_ptr<Saves> savesModel)
    : saves(std::move(savesModel))
{
}

void SaveGameScreen::setup()
{
    setBackground("img/background/background_pause.png", 0xFF611B);
    slotButtons = makeSaveSlotButtons();
    backButton = makeBackButton();
    artwork->addChild(backButton->artwork);
    for (const auto& button : slotButtons)
        artwork->addChild(button->artwork);
    EventBus::saveGameDataComplete.add(Listener::method(
        std::static_pointer_cast<SaveGameScreen>(shared_from_this()), &SaveGameScreen::onSaveComplete));
}

void SaveGameScreen::show()
{
    Screen::show();
    updateButtons();
}

void SaveGameScreen::handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>&) { }

void SaveGameScreen::updateButtons()
{
    auto self = std::static_pointer_cast<SaveGameScreen>(shared_from_this());
    auto autosave = saves->get_autosave();
    // Index 0 is the auto-save slot: its label comes from `get_autosave`, not from the slot list,
    // and it gets its own handler.
    slotButtons[0]->setup(autosave ? autosave->saveName : "< Autosave Slot >",
        Listener::weakMethod(self, &SaveGameScreen::onAutoSaveSelected));
    // Buttons 1 and up read the slot list at the same index, so a list shorter than the column
    // leaves the remaining buttons labelled empty.
    for (size_t slot = 1; slot < slotButtons.size(); ++slot) {
        auto game = gameInSlot(*saves, slot);
        slotButtons[slot]->setup(
            game ? game->saveName : "< Empty Slot >", Listener::weakMethod(self, &SaveGameScreen::onSlotSelected));
    }
}

void SaveGameScreen::onSaveComplete(const Dynamic&)
{
    // The counter only grows, so `saveAndGoBack` can tell whether a write finished during its
    // request.
    ++m_savesWritten;
    updateButtons();
}

void SaveGameScreen::onSlotSelected(const Dynamic& button)
{
    // The button's index in the column is the slot sent, e.g. the third button requests slot 2.
    auto slot = static_cast<int32_t>(slotOfButton(slotButtons, button));
    saveAndGoBack([slot] { EventBus::requestSaveInSlot.dispatch(slot); },
        "Game Saved to slot " + pf::rt::formatInt(slot) + " :)");
}

void SaveGameScreen::onAutoSaveSelected(const Dynamic&)
{
    auto self = shared_from_this();
    saveAndGoBack([self] { EventBus::requestAutoSave.dispatch(self); }, "Game Saved to auto-save slot!");
}

void SaveGameScreen::saveAndGoBack(const std::function<void()>& saveRequest, const std::string& savedMessage)
{
    const uint64_t writtenBefore = m_savesWritten;
    // A copy, compared after the request to tell whether the request reread the slots.
    const Saves::SlotList shownBefore = saves->get_saveSlots();
    saveRequest();
    const bool saved = m_savesWritten != writtenBefore;
    if (!saved && saves->get_saveSlots() != shownBefore) {
        // The slots shown were not the file's (it was read only now, or its folder was moved and
        // the one there read): the player chooses again from those it holds.
        show();
        return;
    }
    // Goes back whether or not a write happened; the message follows only a write.
    EventBus::requestLastScreen.dispatch(shared_from_this());
    if (saved)
        EventBus::requestMessageShow.dispatch(savedMessage);
}

} // namespace maid
