#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <functional>
#include <memory>
#include <string_view>

namespace pf::store {
class SharedObject;
}

namespace maid {

struct GameStore;
class SaveGame;
class Saves;
class Settings;

// Writes the saved games and the settings to their stores, and stores copies of the game
// being played in a slot or in the auto-save slot. A store that cannot be written is
// reported to the player; the completion that means it was written is then not sent.
class SaveController : public pf::rt::Object, public std::enable_shared_from_this<SaveController> {
public:
    static constexpr int32_t FIRST_PLAYER_SLOT { 1 };
    static constexpr int32_t LAST_PLAYER_SLOT { 3 };

    std::shared_ptr<Saves> saves;
    std::shared_ptr<Settings> settings;

    void commit(pf::store::SharedObject& store);
    // Each gives whether the store was written.
    bool saveGames();
    bool saveSettings();
    // Empties every slot and writes the emptied slots at once.
    void onRequestClearAllSaves(const Dynamic& payload);
    // The payload must be a slot number 1 to 3.
    void onRequestSaveInSlot(const Dynamic& slot);
    void onRequestAutoSave(const Dynamic& payload);
    void onRequestSettingsSave(const Dynamic& payload);
    void setup(std::shared_ptr<Saves> savesModel, std::shared_ptr<Settings> settingsModel);

private:
    // Who chose the slots a change makes: the player, from the slots a screen showed, or the game,
    // whose own auto-saves replace the auto-save slot whatever it holds.
    enum class Chooser { PLAYER, GAME };

    // Before any write: makes sure the stores' folder is still the one this copy holds the lock of,
    // moving the lock to the folder the path names when it is not, whose saves are then read before
    // they are written. Gives false, telling the player why, when it cannot be had.
    bool holdStoresFolder(const GameStore& store, std::string_view failureText);
    // Puts a copy of the game being played in the slot and writes the store.
    void saveCopyInSlot(size_t slot, Chooser chooser);
    // Makes the change to the slots and writes them all. A saves store this run has not read is
    // read first, so that the change is made to the slots it holds, not written over them; while
    // it cannot be read nothing is written. The player chose from slots shown empty then: a change
    // of theirs that would replace or empty a game that reading found is not made, nothing is
    // written and they are told, so that they choose again from the slots now read. A failed write
    // takes the slots back to what the store still holds. Gives whether the store was written.
    bool changeSlots(const std::function<void(Saves&)>& change, Chooser chooser, std::string_view failureText);
};

} // namespace maid
