#include "game/model/SaveGame.h"

#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"

namespace maid {

SaveGame::SaveGame()
    : gameDate(std::make_shared<GameDate>())
{
}

void SaveGame::credit(double amount, std::string_view) { money += amount; }

void SaveGame::invoiceFor(double amount, std::string_view) { money -= amount; }

} // namespace maid
