/*
 * Looks up and steps through the estates of the game that Main reports as active. Each call first
 * runs assertActiveGame, which throws when no game is active. It also clears the site-id cache
 * when the active game has changed, so estates cached for an earlier game are never returned.
 * Stepping wraps around the game's estate list.
 */
#include "game/provider/EstateProvider.h"

#include "game/Main.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

void EstateProvider::assertActiveGame()
{
    auto game = Main::activeGame();
    // Compared by pointer: any other SaveGame object clears the cache, even one with equal
    // content.
    if (game != activeGame)
        index.clear();
    activeGame = game;
    if (!activeGame)
        throw std::runtime_error("Cannot find specified estate, no active game has been set.");
}

std::shared_ptr<Estate> EstateProvider::getEstateByLocation(int32_t siteId)
{
    assertActiveGame();
    if (auto found = index.find(siteId); found != index.end())
        return found->second;
    for (const auto& estate : activeGame->estates) {
        if (estate->getId() == siteId)
            return index[siteId] = estate;
    }
    // Misses are not cached, so each later lookup of the same site scans the list again.
    return nullptr;
}

std::shared_ptr<Estate> EstateProvider::getNextEstate() { return estateAtOffsetFromCurrent(1); }

std::shared_ptr<Estate> EstateProvider::getPreviousEstate() { return estateAtOffsetFromCurrent(-1); }

// Without a current estate in the list the position counts as -1, so next gives the
// first estate and previous the second-to-last.
std::shared_ptr<Estate> EstateProvider::estateAtOffsetFromCurrent(int32_t offset)
{
    assertActiveGame();
    const auto& estates = activeGame->estates;
    auto count = static_cast<int64_t>(estates.size());
    if (count == 0)
        return nullptr;
    auto found = std::find(estates.begin(), estates.end(), activeGame->currentEstate);
    int64_t position = (activeGame->currentEstate && found != estates.end()) ? found - estates.begin() : -1;
    // Adding count keeps the sum non-negative before the remainder; e.g. with 3 estates and the
    // current one last (position 2), next gives (2 + 3 + 1) % 3 = 0, the first.
    return estates[static_cast<size_t>((position + count + offset) % count)];
}

} // namespace maid
