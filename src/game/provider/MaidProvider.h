#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace maid {

class Maid;
class SaveGame;

// Finds the active game's maids by the site they live at.
class MaidProvider : public pf::rt::Object {
public:
    std::shared_ptr<SaveGame> activeGame; // as read by the last call

    // A new list of the hired maids living at the site, in hiring order.
    std::vector<std::shared_ptr<Maid>> getMaidByLocation(int32_t siteId);
};

} // namespace maid
