/*
 * Lists the hired maids of Main's active game whose assigned location matches a site id, keeping
 * the game it read in activeGame and throwing when no game is active.
 */
#include "game/provider/MaidProvider.h"

#include "game/Main.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"

#include <stdexcept>

namespace maid {

std::vector<std::shared_ptr<Maid>> MaidProvider::getMaidByLocation(int32_t siteId)
{
    activeGame = Main::activeGame();
    if (!activeGame)
        throw std::runtime_error("Cannot find specified maid, no active game has been set.");
    std::vector<std::shared_ptr<Maid>> residents;
    for (const auto& maid : activeGame->hiredMaids) {
        if (maid->assignedLocationId == siteId)
            residents.push_back(maid);
    }
    return residents;
}

} // namespace maid
