#pragma once

#include <memory>
#include <string_view>

namespace pf::store {
class SharedObject;
}

namespace maid {

class Saves;
class Settings;

// Reads the game's stores into their models: for loading at start, for the save and load screens
// and for the save controller's reading before it writes, while this run has not read the saves;
// and reads the saves store again before every write. Every reading of the saves is the same: the
// player is told of what could not be read, and what the models cannot hold is kept in a backup
// beside the store.
class GameStoreReader {
public:
    static constexpr std::string_view SAVES_NOT_READ { "Could not read the saved games" };

    // Gives the store read, null when it could not be opened, or when it holds what the saves
    // cannot hold and no copy of that could be kept (as a damaged file that cannot be moved aside);
    // else the saves then hold what it holds and count as read. A store that cannot be used is
    // reported as `failureText` and a short reason.
    static std::shared_ptr<pf::store::SharedObject> readSaves(Saves& saves, std::string_view failureText);
    // Reads the saves store unless this run has read it: what the save and load screens show of
    // the slots is then what it holds.
    static void readSavesNotYetRead(Saves& saves);
    // Opens the saves store afresh to write `saves` into it, reading it as above but into no model:
    // what a write of `saves` would lose is kept and told (their own unreadable records, which they
    // write back as they were, are not told again). Null when it cannot be opened, or when no copy
    // could be kept of what the write would drop, which is told as `failureText` and a short reason.
    static std::shared_ptr<pf::store::SharedObject> openSavesToWrite(const Saves& saves, std::string_view failureText);
    static void readSettings(Settings& settings);
};

} // namespace maid
