/*
 * Drives an animation from the clock. play adds an enter-frame listener to artwork, and each event
 * maps the time to an index in the frame list and draws that frame. stop and the destructor remove
 * the listener.
 */
#include "game/animation/AnimationUI.h"

#include "platform/runtime/Clock.h"

#include <stdexcept>

namespace maid {

using pf::display::Event;

namespace {

// Rounds towards minus infinity, so that a negative rate counts frames backwards.
int64_t floorDivide(int64_t dividend, int64_t divisor)
{
    int64_t quotient = dividend / divisor;
    // For example, -7/2 gives -3 in C++ but -4 here, because the remainder is non-zero and the
    // signs differ.
    return (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

// The listener refers to this animation; its artwork may outlive it in the display tree.
AnimationUI::~AnimationUI() { removeEnterFrameListener(); }

void AnimationUI::drawFirst() { draw(m_frames.empty() ? 0 : m_frames.front()); }

const std::vector<int32_t>& AnimationUI::setFrames(std::vector<int32_t> frames)
{
    m_frames = std::move(frames);
    return m_frames;
}

void AnimationUI::setFramesPerSecond(int32_t fps) { m_fps = fps; }

void AnimationUI::stop() { removeEnterFrameListener(); }

void AnimationUI::play()
{
    stop();
    m_enterFrameListener = artwork->addEventListener(
        Event::ENTER_FRAME, [this](const std::shared_ptr<Event>& event) { onEnterFrame(event); });
}

void AnimationUI::onEnterFrame(const std::shared_ptr<Event>&)
{
    if (!artwork->stage())
        return;
    if (m_frames.empty())
        throw std::runtime_error("Cannot pick an animation frame, the frame list is empty (0 frames).");
    // At 5 fps and a getTimer of 1300 ms, shown is 6; with three frames this draws m_frames[0].
    int64_t shown = floorDivide(int64_t(m_fps) * pf::rt::getTimer(), 1000);
    auto count = int64_t(m_frames.size());
    // The double modulo keeps the index in range when shown is negative.
    draw(m_frames[size_t((shown % count + count) % count)]);
}

void AnimationUI::removeEnterFrameListener()
{
    if (m_enterFrameListener)
        artwork->removeEventListener(Event::ENTER_FRAME, *m_enterFrameListener);
    m_enterFrameListener.reset();
}

} // namespace maid
