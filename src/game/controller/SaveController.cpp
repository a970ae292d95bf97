#include "game/controller/SaveController.h"

#include "game/controller/EventBus.h"
#include "game/controller/GameStores.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "platform/runtime/Trace.h"
#include "platform/store/SharedObject.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace maid {

namespace {

// Writes one record into its store; on failure tells the player and gives false.
bool writeStore(std::string_view storeName, std::string_view key, const Dynamic& record, std::string_view failureText,
    SaveController& controller)
{
    try {
        auto store = pf::store::SharedObject::getLocal(std::string(storeName));
        store->data.asRecord()[std::string(key)] = record;
        controller.commit(*store);
        return true;
    } catch (const std::exception& error) {
        std::string message = std::string(failureText) + ": " + error.what();
        PF_TRACE(message);
        EventBus::requestMessageShow.dispatch(message);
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

bool SaveController::saveGames() { return writeGames("The game was not saved"); }

bool SaveController::writeGames(std::string_view failureText)
{
    saves->dateLastUpdated = pf::rt::LocalDate::now();
    if (!writeStore(GameStores::SAVES, GameStores::SAVES_KEY, saves->serialize(), failureText, *this))
        return false;
    saves->forgetRecordsSavedOver();
    EventBus::saveGameDataComplete.dispatch(shared_from_this());
    return true;
}

bool SaveController::saveSettings()
{
    if (!writeStore(GameStores::SETTINGS, GameStores::SETTINGS_KEY, settings->serialize(),
            "The settings were not saved", *this))
        return false;
    EventBus::saveSettingsComplete.dispatch(shared_from_this());
    return true;
}

void SaveController::onRequestClearAllSaves(const Dynamic&)
{
    Saves::SlotList kept = saves->get_saveSlots();
    for (auto& slot : saves->get_saveSlots())
        slot = nullptr;
    if (!writeGames("The saved games were not cleared"))
        saves->get_saveSlots() = std::move(kept);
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
    Saves::SlotList& slots = saves->get_saveSlots();
    Saves::SlotList kept = slots;
    if (slot >= slots.size())
        slots.resize(slot + 1);
    slots[slot] = std::move(copy);
    if (!saveGames())
        slots = std::move(kept);
}

} // namespace maid
