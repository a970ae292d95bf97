/*
 * Reads and writes the player's record; the name is stored only when set, and a missing or null
 * name reads back as no name, so a round trip keeps it absent.
 */
#include "game/model/Player.h"

#include "game/dbvos/CharacterRow.h"
#include "game/model/SavedValues.h"

namespace maid {

void Player::readFrom(const Dynamic& record)
{
    Dynamic name = read("playerName", record, nullptr);
    playerName = name.isNull() ? DEFAULT_PLAYER_NAME : std::optional(name.describe());
    character = readRow<CharacterRow>("character", record);
}

Dynamic Player::serialize() const
{
    Dynamic record = pf::rt::Record {};
    if (playerName)
        write("playerName", record, *playerName);
    writeDBVO("character", record, character);
    return record;
}

} // namespace maid
