#pragma once

#include <string_view>

namespace maid {

class Saves;
class Settings;

// Reads the game's stores into their models: for loading at start, for the save and load screens
// and for the save controller's reading before it writes, while this run has not read the saves.
// The player is told of what could not be read, and what the models cannot hold is kept in a
// backup beside the store.
class GameStoreReader {
public:
    static constexpr std::string_view SAVES_NOT_READ { "Could not read the saved games" };

    // Gives whether the store could be opened; the saves then hold what it holds and count as
    // read. A store that cannot be opened is reported as `failureText` and a short reason.
    static bool readSaves(Saves& saves, std::string_view failureText);
    // Reads the saves store unless this run has read it: what the save and load screens show of
    // the slots is then what it holds.
    static void readSavesNotYetRead(Saves& saves);
    static void readSettings(Settings& settings);
};

} // namespace maid
