#pragma once

#include <memory>
#include <string_view>

namespace pf::store {
class SharedObject;
}

namespace maid {

// One of the game's stores: its name, the key its record is under, and how the player's notices
// call its file and what it holds.
struct GameStore {
    std::string_view name;
    std::string_view key;
    std::string_view file;
    std::string_view contents;
};

// The two stores of the game, and the one way they are opened.
struct GameStores {
    static constexpr std::string_view SAVES { "net.vorrelt.games.maid.saves" };
    static constexpr std::string_view SAVES_KEY { "saves" };
    static constexpr std::string_view SAVES_FILE { "the saves file" };
    static constexpr std::string_view SETTINGS { "net.vorrelt.games.maid.settings" };
    static constexpr std::string_view SETTINGS_KEY { "settings" };
    static constexpr std::string_view SETTINGS_FILE { "the settings file" };

    static constexpr GameStore SAVED_GAMES { SAVES, SAVES_KEY, SAVES_FILE, "the saved games" };
    static constexpr GameStore PLAYER_SETTINGS { SETTINGS, SETTINGS_KEY, SETTINGS_FILE, "the settings" };

    // Opens the store afresh, for a read or before a write. Every opening tells the player the
    // same way what it found: a store that cannot be opened as `failureText` and a short reason
    // (and gives null), a file that could not be decoded by the name of the copy it was moved to;
    // the whole story goes on standard error.
    static std::shared_ptr<pf::store::SharedObject> open(const GameStore& store, std::string_view failureText);
};

} // namespace maid
