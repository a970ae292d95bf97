#pragma once

#include <memory>
#include <vector>

namespace pf::display {

class DisplayObject;

// Every display object that listens to "enterFrame" hears it once a frame, on the stage or not.
class EnterFrameBroadcast {
public:
    static void enrol(const std::weak_ptr<DisplayObject>& object);
    // Sends one "enterFrame" event to every enrolled object that is alive and still listening;
    // an error a listener throws is reported and dropped.
    static void broadcast();

private:
    static std::vector<std::weak_ptr<DisplayObject>>& enrolled();
};

} // namespace pf::display
