/*
 * Defines each bus signal once from the shared list, and lets tests clear all listeners.
 */
#include "game/controller/EventBus.h"

namespace maid {

// Each list entry becomes the one out-of-class definition its static member needs.
#define MAID_DEFINE_SIGNAL(name) Signal EventBus::name;
MAID_EVENT_BUS_SIGNALS(MAID_DEFINE_SIGNAL)
#undef MAID_DEFINE_SIGNAL

std::array<Signal*, EventBus::SIGNAL_COUNT> EventBus::all()
{
#define MAID_ADDRESS_OF_SIGNAL(name) &name,
    // The brace list holds the addresses in list order, so its length always equals SIGNAL_COUNT.
    return { MAID_EVENT_BUS_SIGNALS(MAID_ADDRESS_OF_SIGNAL) };
#undef MAID_ADDRESS_OF_SIGNAL
}

void EventBus::removeAllListeners()
{
    // Clears each signal of the bus in turn.
    for (Signal* signal : all())
        signal->removeAll();
}

} // namespace maid
