#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace pf::display {

ListenerId EventDispatcher::addEventListener(const std::string& type, EventListener listener)
{
    static ListenerId nextId = 0;
    ListenerId id = ++nextId;
    m_entries.push_back({ type, id, std::make_shared<EventListener>(std::move(listener)) });
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.id == id && entry.type == type; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.type == type; });
}

void EventDispatcher::notifyListeners(const std::shared_ptr<Event>& event)
{
    // Snapshot first: listeners removed during the walk still run once, as with the original framework;
    // listeners added during it wait for the next event.
    std::vector<std::shared_ptr<EventListener>> listeners;
    for (const auto& entry : m_entries) {
        if (entry.type == event->type())
            listeners.push_back(entry.listener);
    }
    for (const auto& listener : listeners)
        (*listener)(event);
}

} // namespace pf::display
