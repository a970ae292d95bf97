#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <deque>
#include <memory>
#include <string>

namespace maid {

class MessageUI;
class ScreenController;

// Shows the player's notices one at a time in one message box on a layer above the screens:
// each slides up from below the bottom edge, rests, fades out, and then the next waiting one
// follows. Requests beyond the waiting room are dropped.
class MessageController : public pf::rt::Object, public std::enable_shared_from_this<MessageController> {
public:
    static constexpr size_t MAX_WAITING = 6;
    static constexpr double SLIDE_DELAY_SECONDS = 0.4;
    static constexpr double SLIDE_SECONDS = 1.0;
    static constexpr double REST_SECONDS = 2.0;
    static constexpr double FADE_DELAY_SECONDS = 0.1;
    static constexpr double FADE_SECONDS = 1.0;
    // The box's middle rests this far above the bottom edge.
    static constexpr int REST_ABOVE_BOTTOM = 20;

    void onHideComplete();
    void onReadyToHide();
    void onShowComplete();
    // Starts the oldest waiting notice unless one is on screen.
    void checkQueue();
    void onRequestMessageShow(const Dynamic& message);
    void setup(const std::shared_ptr<ScreenController>& screenController);

    std::shared_ptr<MessageUI> get_messageDisplay() const { return m_messageDisplay; }
    bool get_animating() const { return m_animating; }
    const std::deque<std::string>& get_queue() const { return m_queue; }

private:
    std::shared_ptr<ScreenController> m_screenController;
    std::shared_ptr<MessageUI> m_messageDisplay;
    bool m_animating { false };
    std::deque<std::string> m_queue;
};

} // namespace maid
