/*
 * Relays every monthChange on the bus as a requestAutoSave, with itself as the payload, once setup
 * has subscribed.
 */
#include "game/controller/AutoSaveController.h"

#include "game/controller/EventBus.h"

namespace maid {

void AutoSaveController::setup()
{
    // Like the other controllers, this must already be owned by a shared_ptr when setup is called.
    EventBus::monthChange.add(Listener::method(shared_from_this(), &AutoSaveController::onMonthChange));
}

void AutoSaveController::onMonthChange(const Dynamic&) { EventBus::requestAutoSave.dispatch(shared_from_this()); }

} // namespace maid
