/*
 * Keeps activeGame in step with the bus: setup subscribes, and each activeGameChanged payload is
 * taken as a save game.
 */
#include "game/controller/ActiveGameController.h"

#include "game/controller/EventBus.h"
#include "game/model/SaveGame.h"

namespace maid {

void ActiveGameController::setup()
{
    // shared_from_this requires a shared_ptr to own this object before setup runs; otherwise
    // std::bad_weak_ptr is thrown.
    EventBus::activeGameChanged.add(Listener::method(shared_from_this(), &ActiveGameController::onActiveGameChanged));
}

void ActiveGameController::onActiveGameChanged(const Dynamic& game) { activeGame = game.as<SaveGame>(); }

} // namespace maid
