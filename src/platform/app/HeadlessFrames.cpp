/*
 * Installs a manual clock as the process clock for its lifetime and advances it one frame at a
 * time before running the loop.
 */
#include "platform/app/HeadlessFrames.h"

#include <stdexcept>
#include <string>

namespace pf::app {

HeadlessFrames::HeadlessFrames(FrameLoop& loop, int frameRate)
    : m_loop(loop)
    , m_frameRate(frameRate)
{
    // The check comes before the tweener is cleared and the clock replaced, so a failed
    // construction changes nothing; the destructor does not run for it.
    if (frameRate <= 0)
        throw std::runtime_error("Frame rate must be positive, got " + std::to_string(frameRate) + ".");
    m_loop.tweener().clear();
    m_replacedClock = rt::setClock(m_clock);
}

HeadlessFrames::~HeadlessFrames()
{
    m_loop.tweener().clear();
    rt::setClock(m_replacedClock);
}

void HeadlessFrames::step(int count)
{
    for (int i = 0; i < count; ++i) {
        ++m_frames;
        // The time is computed from the frame count, not accumulated. At 24 fps, frame 1 is at 41
        // ms and frame 3 at 125 ms, so rounding never piles up.
        m_clock->set(m_frames * 1000 / m_frameRate);
        m_loop.advanceFrame();
    }
}

} // namespace pf::app
