#pragma once

#include <string_view>

namespace maid {

// The two stores of the game, the one key each holds its record under, and how the player's
// notices call each store's file.
struct GameStores {
    static constexpr std::string_view SAVES { "net.vorrelt.games.maid.saves" };
    static constexpr std::string_view SAVES_KEY { "saves" };
    static constexpr std::string_view SAVES_FILE { "the saves file" };
    static constexpr std::string_view SETTINGS { "net.vorrelt.games.maid.settings" };
    static constexpr std::string_view SETTINGS_KEY { "settings" };
    static constexpr std::string_view SETTINGS_FILE { "the settings file" };
};

} // namespace maid
