#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

class Saves;
class Settings;
class TimeController;

// Reads the saved games and the settings from their stores, and makes a copy of a chosen
// slot's game the game being played. Loading always finishes with its completion; what could
// not be read is kept in a backup file and reported to the player.
class LoadController : public pf::rt::Object, public std::enable_shared_from_this<LoadController> {
public:
    std::shared_ptr<Saves> saves;
    std::shared_ptr<Settings> settings;
    // The clock a load moves to the loaded game's calendar, and back when the load is refused.
    std::shared_ptr<TimeController> timeController;

    void loadGames();
    void loadSettings();
    // Loading is one step: the game played, the clock and the screens all move to the loaded
    // game, or, when any of them refuses, none does and the refusal goes on to the caller.
    void onRequestLoadSaveGame(const Dynamic& game);
    void setup(std::shared_ptr<Saves> savesModel, std::shared_ptr<Settings> settingsModel);
};

} // namespace maid
