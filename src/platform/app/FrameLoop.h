#pragma once

#include "platform/tween/Tweener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pf::app {

// Paces the game. Each frame first advances the delayed calls and tweens by the clock, then
// tells every enter-frame listener, each as its own event (an error is reported and dropped).
// A backend (window or headless) calls advanceFrame once per frame and hands its other
// events (input, resize) to pf::rt::deliver.
class FrameLoop {
public:
    using ListenerId = uint64_t;

    explicit FrameLoop(tween::Tweener& tweener = tween::Tweener::shared())
        : m_tweener(tweener)
    {
    }

    // Listeners added during a frame are first told on the next one; a listener removed
    // during a frame is not told again, not even later in that frame.
    ListenerId addEnterFrameListener(std::function<void()> listener);
    void removeEnterFrameListener(ListenerId id);

    void advanceFrame();

    tween::Tweener& tweener() const { return m_tweener; }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
        bool removed { false };
    };

    tween::Tweener& m_tweener;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    ListenerId m_lastId { 0 };
};

} // namespace pf::app
