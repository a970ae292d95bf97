#include "game/controller/SaveController.h"

#include "game/controller/EventBus.h"
#include "game/controller/GameStoreReader.h"
#include "game/controller/GameStores.h"
#include "game/controller/StoreNotice.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/screens/Screen.h"
#include "platform/store/SharedObject.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace maid {

namespace {

// Writes one record into its store, opened afresh for it, keeping the store's other keys; on
// failure tells the player and gives false.
bool writeStore(pf::store::SharedObject& store, const GameStore& gameStore, const Dynamic& record,
    std::string_view failureText, SaveController& controller)
{
    try {
        store.data.asRecord()[std::string(gameStore.key)] = record;
        controller.commit(store);
        return true;
    } catch (const std::exception& error) {
        StoreNotice::tellFailure(failureText, error, gameStore.file);
        return false;
    }
}

// The slots that held a game in `before` and hold another one, or none, in `after`.
std::vector<size_t> slotsReplaced(const Saves::SlotList& before, const Saves::SlotList& after)
{
    std::vector<size_t> replaced;
    for (size_t slot = 0; slot < before.size(); ++slot) {
        if (before[slot] && (slot >= after.size() || after[slot] != before[slot]))
            replaced.push_back(slot);
    }
    return replaced;
}

// "the auto-save and saved game 2": the slots as the player calls them.
std::string describeSlots(const std::vector<size_t>& slots)
{
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i)
        text += (i == 0 ? "" : i + 1 == slots.size() ? " and " : ", ") + Saves::describeSlot(slots[i]);
    return text;
}

size_t requireSlotNumber(const Dynamic& slot)
{
    bool wholeNumber = slot.isInt() || (slot.isFloat() && std::floor(slot.asNumber()) == slot.asNumber());
    if (!wholeNumber || slot.asNumber() < SaveController::FIRST_PLAYER_SLOT
        || slot.asNumber() > SaveController::LAST_PLAYER_SLOT)
        throw std::runtime_error("Cannot save in slot " + slot.describe() + ": the save slots are 1 to 3.");
    return static_cast<size_t>(slot.asNumber());
}

// Tells that nothing was written, for the games in `unseen` that the player had not seen.
void tellUnseenGamesKept(const std::vector<size_t>& unseen, std::string_view failureText)
{
    std::string found = unseen.size() == 1 ? Saves::describeSlot(unseen[0]) : "saved games";
    StoreNotice::tell(std::string(failureText) + ": the saves file, read only now, holds " + found + ".",
        "Nothing was written: the player chose from slots shown empty before the file was read; it holds "
            + describeSlots(unseen) + ".");
}

} // namespace

void SaveController::setup(std::shared_ptr<Saves> savesModel, std::shared_ptr<Settings> settingsModel)
{
    saves = std::move(savesModel);
    settings = std::move(settingsModel);
    auto self = shared_from_this();
    EventBus::requestSettingsSave.add(Listener::method(self, &SaveController::onRequestSettingsSave));
    EventBus::requestAutoSave.add(Listener::method(self, &SaveController::onRequestAutoSave));
    EventBus::requestSaveInSlot.add(Listener::method(self, &SaveController::onRequestSaveInSlot));
    EventBus::requestClearAllSaves.add(Listener::method(self, &SaveController::onRequestClearAllSaves));
}

void SaveController::commit(pf::store::SharedObject& store) { store.flush(); }

bool SaveController::saveGames()
{
    return changeSlots([](Saves&) {}, Chooser::GAME, "The game was not saved");
}

bool SaveController::holdStoresFolder(const GameStore& store, std::string_view failureText)
{
    try {
        // The slots in memory are those of the folder held before: another copy may have saved
        // in the one the path names now.
        if (pf::store::SharedObject::claimFolderAtItsPath())
            saves->storeRead = false;
        return true;
    } catch (const std::exception& error) {
        StoreNotice::tellFailure(failureText, error, store.file);
        return false;
    }
}

bool SaveController::changeSlots(
    const std::function<void(Saves&)>& change, Chooser chooser, std::string_view failureText)
{
    if (!holdStoresFolder(GameStores::SAVED_GAMES, failureText))
        return false;
    // Read before the change, so that what the store holds is weighed against the slots shown.
    const bool readNow = !saves->storeRead;
    auto store = readNow ? GameStoreReader::readSaves(*saves, failureText)
                         : GameStoreReader::openSavesToWrite(*saves, failureText);
    if (!store)
        return false;
    Saves::SlotsState kept = saves->slotsState();
    change(*saves);
    if (readNow && chooser == Chooser::PLAYER) {
        std::vector<size_t> unseen = slotsReplaced(kept.games, saves->get_saveSlots());
        if (!unseen.empty()) {
            saves->restoreSlots(std::move(kept));
            tellUnseenGamesKept(unseen, failureText);
            return false;
        }
    }
    saves->dateLastUpdated = pf::rt::LocalDate::now();
    if (!writeStore(*store, GameStores::SAVED_GAMES, saves->serialize(), failureText, *this)) {
        saves->restoreSlots(std::move(kept));
        return false;
    }
    saves->forgetRecordsSavedOver();
    EventBus::saveGameDataComplete.dispatch(shared_from_this());
    return true;
}

bool SaveController::saveSettings()
{
    // The settings screen shows every setting the store holds: what it writes is the player's
    // whole choice, and reading the store again here keeps its other keys.
    constexpr std::string_view failureText = "The settings were not saved";
    if (!holdStoresFolder(GameStores::PLAYER_SETTINGS, failureText))
        return false;
    auto store = GameStores::open(GameStores::PLAYER_SETTINGS, failureText);
    if (!store || !writeStore(*store, GameStores::PLAYER_SETTINGS, settings->serialize(), failureText, *this))
        return false;
    EventBus::saveSettingsComplete.dispatch(shared_from_this());
    return true;
}

void SaveController::onRequestClearAllSaves(const Dynamic&)
{
    changeSlots([](Saves& all) { all.clearSlots(); }, Chooser::PLAYER, "The saved games were not cleared");
}

void SaveController::onRequestSaveInSlot(const Dynamic& slot)
{
    if (!saves->activeGame)
        return;
    saveCopyInSlot(requireSlotNumber(slot), Chooser::PLAYER);
}

void SaveController::onRequestAutoSave(const Dynamic& sender)
{
    if (!saves->activeGame)
        return;
    // Asked for from a screen (the save screen's auto-save button), the slot is the player's choice.
    saveCopyInSlot(0, sender.as<Screen>() ? Chooser::PLAYER : Chooser::GAME);
}

void SaveController::onRequestSettingsSave(const Dynamic&) { saveSettings(); }

void SaveController::saveCopyInSlot(size_t slot, Chooser chooser)
{
    auto copy = saves->activeGame->copy();
    copy->dateLastUpdated = pf::rt::LocalDate::now();
    changeSlots(
        [&copy, slot](Saves& all) {
            Saves::SlotList& slots = all.get_saveSlots();
            if (slot >= slots.size())
                slots.resize(slot + 1);
            slots[slot] = std::move(copy);
        },
        chooser, "The game was not saved");
}

} // namespace maid
