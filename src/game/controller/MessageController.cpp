/*
 * Runs the notice queue as a chain of tween callbacks. A request appends its text and calls
 * checkQueue, which shows the oldest text only when no box is animating. The slide-in's completion
 * starts a rest timer, the timer starts the fade, and the fade's completion removes the box and
 * calls checkQueue again. m_animating stays true for the whole chain, so only one notice is shown
 * at a time. Each callback holds only a weak reference, so destroying the controller ends the
 * chain.
 */
#include "game/controller/MessageController.h"

#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/screens/Screen.h"
#include "game/ui/MessageUI.h"
#include "platform/tween/Tweener.h"

namespace maid {

void MessageController::setup(const std::shared_ptr<ScreenController>& screenController)
{
    m_screenController = screenController;
    // One box is made here and reused for every notice, so setup must run before any request
    // arrives.
    m_messageDisplay = std::make_shared<MessageUI>();
    EventBus::requestMessageShow.add(Listener::method(shared_from_this(), &MessageController::onRequestMessageShow));
}

void MessageController::onRequestMessageShow(const Dynamic& message)
{
    // While six notices wait, each further one is dropped, but the queue is still checked.
    if (m_queue.size() < MAX_WAITING)
        m_queue.push_back(message.describe()); // a text as it is, anything else in its text form
    checkQueue();
}

void MessageController::checkQueue()
{
    if (m_animating || m_queue.empty())
        return;
    m_animating = true;
    std::string text = std::move(m_queue.front());
    m_queue.pop_front();
    m_messageDisplay->setup(text);
    const auto& box = m_messageDisplay->artwork;
    m_screenController->addLayer(box);
    // Wholly below the bottom edge: its top there. A box grown for a long text reaches further
    // above its origin than below it.
    const double below = Screen::HEIGHT - box->localBounds().y;
    pf::tween::apply(box, { { "x", Screen::WIDTH / 2.0 }, { "y", below }, { "alpha", 1 } });
    std::weak_ptr<MessageController> self = weak_from_this();
    pf::tween::tween(box, SLIDE_SECONDS, { { "y", Screen::HEIGHT - REST_ABOVE_BOTTOM }, { "alpha", 1 } })
        .delay(SLIDE_DELAY_SECONDS)
        .onComplete([self] {
            if (auto controller = self.lock())
                controller->onShowComplete();
        });
}

void MessageController::onShowComplete()
{
    std::weak_ptr<MessageController> self = weak_from_this();
    pf::tween::timer(REST_SECONDS).onComplete([self] {
        if (auto controller = self.lock())
            controller->onReadyToHide();
    });
}

void MessageController::onReadyToHide()
{
    std::weak_ptr<MessageController> self = weak_from_this();
    pf::tween::tween(m_messageDisplay->artwork, FADE_SECONDS, { { "alpha", 0 } })
        .delay(FADE_DELAY_SECONDS)
        .onComplete([self] {
            if (auto controller = self.lock())
                controller->onHideComplete();
        });
}

void MessageController::onHideComplete()
{
    const auto& box = m_messageDisplay->artwork;
    if (auto parent = box->parent())
        parent->removeChild(box);
    // The flag is cleared before checkQueue, or the next waiting notice would never start.
    m_animating = false;
    checkQueue();
}

} // namespace maid
