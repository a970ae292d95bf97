#pragma once

#include "game/core/CoreModel.h"

#include <optional>
#include <string>

namespace maid {

class CharacterRow;

// Who plays: a name (nothing in the game sets it) and the chosen character.
class Player : public CoreModel {
public:
    static constexpr std::nullopt_t DEFAULT_PLAYER_NAME { std::nullopt };

    std::optional<std::string> playerName { DEFAULT_PLAYER_NAME };
    std::shared_ptr<CharacterRow> character;

    // A missing key gives the default, whatever the player held before.
    void readFrom(const Dynamic& record);
    Dynamic serialize() const;
};

} // namespace maid
