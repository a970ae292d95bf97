#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/runtime/Clock.h"

#include <cstdint>
#include <memory>

namespace pf::app {

// Frames stepped by hand on a manual clock, for tests and headless runs. While it lives, its
// manual clock (starting at 0) is the process clock and the loop's tween engine starts empty;
// when it goes, the engine is emptied again and the clock it replaced is back. Frame n falls at
// n × 1000 / frameRate milliseconds (whole milliseconds, without drift).
class HeadlessFrames {
public:
    explicit HeadlessFrames(FrameLoop& loop, int frameRate = 24);
    ~HeadlessFrames();
    HeadlessFrames(const HeadlessFrames&) = delete;
    HeadlessFrames& operator=(const HeadlessFrames&) = delete;

    // Moves the clock to the next frame's time and runs that frame, `count` times.
    void step(int count = 1);

    int64_t frameCount() const { return m_frames; }

private:
    FrameLoop& m_loop;
    int m_frameRate;
    std::shared_ptr<rt::ManualClock> m_clock { std::make_shared<rt::ManualClock>() };
    std::shared_ptr<const rt::Clock> m_replacedClock;
    int64_t m_frames { 0 };
};

} // namespace pf::app
