#pragma once

#include <string_view>

namespace maid {

// The two stores of the game and the one key each holds its record under.
struct GameStores {
    static constexpr std::string_view SAVES { "net.vorrelt.games.maid.saves" };
    static constexpr std::string_view SAVES_KEY { "saves" };
    static constexpr std::string_view SETTINGS { "net.vorrelt.games.maid.settings" };
    static constexpr std::string_view SETTINGS_KEY { "settings" };
};

} // namespace maid
