#pragma once

#include "platform/display/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf::display {

using EventListener = std::function<void(const std::shared_ptr<Event>&)>;
using ListenerId = uint64_t;

// Listeners by event type, called in the order added. Adding returns an id that removes
// exactly that listener again. Listeners are held strongly: one that refers back to the
// object it listens on must hold it weakly.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    virtual ListenerId addEventListener(const std::string& type, EventListener listener);
    virtual void removeEventListener(const std::string& type, ListenerId id);
    bool hasEventListener(const std::string& type) const;

protected:
    // Calls this object's listeners of the event's type; the list may change while they run.
    void notifyListeners(const std::shared_ptr<Event>& event);

private:
    struct Entry {
        std::string type;
        ListenerId id = 0;
        std::shared_ptr<EventListener> listener;
    };
    std::vector<Entry> m_entries;
};

} // namespace pf::display
