#include "game/controller/LoadController.h"

#include "game/controller/EventBus.h"
#include "game/controller/GameStoreReader.h"
#include "game/controller/TimeController.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"

#include <exception>
#include <optional>

namespace maid {

void LoadController::setup(std::shared_ptr<Saves> savesModel, std::shared_ptr<Settings> settingsModel)
{
    saves = std::move(savesModel);
    settings = std::move(settingsModel);
    EventBus::requestLoadSaveGame.add(Listener::method(shared_from_this(), &LoadController::onRequestLoadSaveGame));
}

void LoadController::loadGames()
{
    GameStoreReader::readSaves(*saves, GameStoreReader::SAVES_NOT_READ);
    EventBus::loadGameDataComplete.dispatch(saves);
}

void LoadController::loadSettings()
{
    GameStoreReader::readSettings(*settings);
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
