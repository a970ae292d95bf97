#include "platform/display/EnterFrameBroadcast.h"

#include "platform/display/DisplayObject.h"
#include "platform/runtime/EventDelivery.h"

#include <algorithm>

namespace pf::display {

std::vector<std::weak_ptr<DisplayObject>>& EnterFrameBroadcast::enrolled()
{
    static std::vector<std::weak_ptr<DisplayObject>> objects;
    return objects;
}

void EnterFrameBroadcast::enrol(const std::weak_ptr<DisplayObject>& object)
{
    auto& objects = enrolled();
    auto same = [&](const std::weak_ptr<DisplayObject>& other) {
        return !other.owner_before(object) && !object.owner_before(other);
    };
    if (std::none_of(objects.begin(), objects.end(), same))
        objects.push_back(object);
}

void EnterFrameBroadcast::broadcast()
{
    auto& objects = enrolled();
    std::erase_if(objects, [](const std::weak_ptr<DisplayObject>& object) {
        auto alive = object.lock();
        return !alive || !alive->hasEventListener(Event::ENTER_FRAME);
    });
    // Objects enrolled by a listener during this walk hear their first event at the next frame.
    // Each object's event is delivered on its own: an error ends only that object's handling.
    auto snapshot = objects;
    for (const auto& weak : snapshot) {
        if (auto object = weak.lock())
            rt::deliver([&object] { object->dispatchEvent(std::make_shared<Event>(Event::ENTER_FRAME)); });
    }
}

} // namespace pf::display
