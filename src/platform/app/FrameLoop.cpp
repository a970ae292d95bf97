/*
 * Runs the per-frame callbacks in registration order and keeps them in a list of shared entries,
 * so a frame can walk a snapshot while listeners are added or removed during it.
 */
#include "platform/app/FrameLoop.h"

#include "platform/runtime/EventDelivery.h"

#include <algorithm>

namespace pf::app {

FrameLoop::ListenerId FrameLoop::addEnterFrameListener(std::function<void()> listener)
{
    // The id is pre-incremented from 0, so the first listener gets 1 and 0 is never issued.
    m_listeners.push_back(std::make_shared<Listener>(Listener { ++m_lastId, std::move(listener) }));
    return m_lastId;
}

void FrameLoop::removeEnterFrameListener(ListenerId id)
{
    const auto found = std::ranges::find(m_listeners, id, [](const auto& listener) { return listener->id; });
    if (found == m_listeners.end())
        return;
    (*found)->removed = true;
    m_listeners.erase(found);
}

void FrameLoop::advanceFrame()
{
    m_tweener.advance();
    // The copy is why a listener added during this frame is not called until the next one.
    const auto toldThisFrame = m_listeners;
    for (const auto& listener : toldThisFrame) {
        if (!listener->removed)
            rt::deliver(listener->call);
    }
}

} // namespace pf::app
