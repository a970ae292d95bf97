#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

class SaveGame;

// Base of the controllers that act on the game being played.
class ActiveGameController : public pf::rt::Object, public std::enable_shared_from_this<ActiveGameController> {
public:
    std::shared_ptr<SaveGame> activeGame; // the payload of the last activeGameChanged

    virtual void onActiveGameChanged(const Dynamic& game);
    virtual void setup();
};

} // namespace maid
