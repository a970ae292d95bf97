#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace maid {

class Estate;
class SaveGame;

// Finds the active game's estates by site and steps through them in purchase order.
class EstateProvider : public pf::rt::Object {
public:
    std::shared_ptr<SaveGame> activeGame; // as read by the last call; the game `index` belongs to
    std::unordered_map<int32_t, std::shared_ptr<Estate>> index; // estates found so far, by site id

    // Reads the active game, forgetting the index when it is another game; throws when there is none.
    void assertActiveGame();
    // The estate at the site, or null.
    std::shared_ptr<Estate> getEstateByLocation(int32_t siteId);
    // The estate before or after the current one, wrapping around; null when there is none.
    std::shared_ptr<Estate> getPreviousEstate();
    std::shared_ptr<Estate> getNextEstate();

private:
    std::shared_ptr<Estate> estateAtOffsetFromCurrent(int32_t offset);
};

} // namespace maid
