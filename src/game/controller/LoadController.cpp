#include "game/controller/LoadController.h"

#include "game/controller/EventBus.h"
#include "game/controller/GameStores.h"
#include "game/controller/TimeController.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "platform/runtime/Trace.h"
#include "platform/store/SharedObject.h"

#include <exception>
#include <functional>
#include <optional>

namespace maid {

namespace {

void tellPlayer(const std::string& message)
{
    PF_TRACE(message);
    EventBus::requestMessageShow.dispatch(message);
}

// Opens the store and hands the record under `key` (null when absent) to `read`. A file that
// could not be read or decoded has been kept aside by the store; the player hears of it.
void readStore(std::string_view storeName, std::string_view key, std::string_view what,
    const std::function<void(pf::store::SharedObject&, const Dynamic&)>& read)
{
    std::shared_ptr<pf::store::SharedObject> store;
    try {
        store = pf::store::SharedObject::getLocal(std::string(storeName));
    } catch (const std::exception& error) {
        tellPlayer("Could not read " + std::string(what) + ": " + error.what());
        return;
    }
    if (store->backupPath())
        tellPlayer(
            "Could not read " + std::string(what) + ". The file was kept as " + store->backupPath()->string() + ".");
    read(*store, store->data.field(key));
}

} // namespace

void LoadController::setup(std::shared_ptr<Saves> savesModel, std::shared_ptr<Settings> settingsModel)
{
    saves = std::move(savesModel);
    settings = std::move(settingsModel);
    EventBus::requestLoadSaveGame.add(Listener::method(shared_from_this(), &LoadController::onRequestLoadSaveGame));
}

void LoadController::loadGames()
{
    readStore(GameStores::SAVES, GameStores::SAVES_KEY, "the saved games",
        [this](pf::store::SharedObject& store, const Dynamic& record) {
            std::vector<std::string> unreadable = saves->readFrom(record);
            if (unreadable.empty())
                return;
            // Keep the file as it is before the next write drops what could not be read.
            std::string kept;
            try {
                if (auto backup = store.keepBackup())
                    kept = " The saves file was kept as " + backup->string() + ".";
            } catch (const std::exception& error) {
                kept = std::string(" The saves file could not be copied: ") + error.what();
            }
            for (const std::string& line : unreadable)
                tellPlayer("Could not read " + line + "." + kept);
        });
    EventBus::loadGameDataComplete.dispatch(saves);
}

void LoadController::loadSettings()
{
    readStore(GameStores::SETTINGS, GameStores::SETTINGS_KEY, "the settings",
        [this](pf::store::SharedObject&, const Dynamic& record) { settings->readFrom(record); });
    EventBus::loadGameSettingsComplete.dispatch(settings);
}

void LoadController::onRequestLoadSaveGame(const Dynamic& game)
{
    auto slotGame = game.as<SaveGame>();
    if (!slotGame)
        return;
    const auto gameBefore = saves->activeGame;
    const auto clockBefore = timeController ? std::optional(timeController->state()) : std::nullopt;
    // A copy, so that later saves of any slot leave the slot it came from as it was saved.
    saves->activeGame = slotGame->copy();
    try {
        EventBus::activeGameChanged.dispatch(saves->activeGame);
    } catch (...) {
        // The screens stay as they were by themselves; the game and its clock go back here.
        saves->activeGame = gameBefore;
        if (clockBefore)
            timeController->restore(*clockBefore);
        throw;
    }
}

} // namespace maid
