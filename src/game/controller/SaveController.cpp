#include "game/controller/SaveController.h"

#include "game/controller/EventBus.h"
#include "game/controller/GameStoreReader.h"
#include "game/controller/GameStores.h"
#include "game/controller/StoreNotice.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "platform/store/SharedObject.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace maid {

namespace {

// Writes one record into its store, keeping the store's other keys; on failure tells the player
// and gives false.
bool writeStore(std::string_view storeName, std::string_view key, const Dynamic& record, std::string_view file,
    std::string_view failureText, SaveController& controller)
{
    try {
        auto store = pf::store::SharedObject::getLocal(std::string(storeName));
        store->data.asRecord()[std::string(key)] = record;
        controller.commit(*store);
        return true;
    } catch (const std::exception& error) {
        StoreNotice::tell(std::string(failureText) + ": " + StoreNotice::reason(error, file) + ".", error.what());
        return false;
    }
}

size_t requireSlotNumber(const Dynamic& slot)
{
    bool wholeNumber = slot.isInt() || (slot.isFloat() && std::floor(slot.asNumber()) == slot.asNumber());
    if (!wholeNumber || slot.asNumber() < SaveController::FIRST_PLAYER_SLOT
        || slot.asNumber() > SaveController::LAST_PLAYER_SLOT)
        throw std::runtime_error("Cannot save in slot " + slot.describe() + ": the save slots are 1 to 3.");
    return static_cast<size_t>(slot.asNumber());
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
    return changeSlots([](Saves&) {}, "The game was not saved");
}

bool SaveController::changeSlots(const std::function<void(Saves&)>& change, std::string_view failureText)
{
    if (!saves->storeRead && !GameStoreReader::readSaves(*saves, failureText))
        return false;
    Saves::SlotsState kept = saves->slotsState();
    change(*saves);
    saves->dateLastUpdated = pf::rt::LocalDate::now();
    if (!writeStore(
            GameStores::SAVES, GameStores::SAVES_KEY, saves->serialize(), GameStores::SAVES_FILE, failureText, *this)) {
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
    if (!writeStore(GameStores::SETTINGS, GameStores::SETTINGS_KEY, settings->serialize(), GameStores::SETTINGS_FILE,
            "The settings were not saved", *this))
        return false;
    EventBus::saveSettingsComplete.dispatch(shared_from_this());
    return true;
}

void SaveController::onRequestClearAllSaves(const Dynamic&)
{
    changeSlots([](Saves& all) { all.clearSlots(); }, "The saved games were not cleared");
}

void SaveController::onRequestSaveInSlot(const Dynamic& slot)
{
    if (!saves->activeGame)
        return;
    saveCopyInSlot(requireSlotNumber(slot));
}

void SaveController::onRequestAutoSave(const Dynamic&)
{
    if (!saves->activeGame)
        return;
    saveCopyInSlot(0);
}

void SaveController::onRequestSettingsSave(const Dynamic&) { saveSettings(); }

void SaveController::saveCopyInSlot(size_t slot)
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
        "The game was not saved");
}

} // namespace maid
