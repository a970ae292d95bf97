/*
 * Checks the frame loop as HeadlessFrames steps it at 24 frames a second, where frame n falls at
 * n·1000/24 ms. A timer fires on the first frame at or after its due time. Tweens and timers
 * advance before enter-frame listeners. Changes made during a frame wait for the next frame. A
 * throwing callback is reported on stderr as "Uncaught error: …" and dropped. Each headless run
 * restarts the clock at zero and puts the earlier clock back when it ends.
 */
#include "platform/app/FrameLoop.h"

#include "platform/app/HeadlessFrames.h"
#include "platform/runtime/Clock.h"
#include "platform/tween/TestTarget.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pf::app {
namespace {

using tween::testing::TestTarget;

// The game's own engine (tween::timer and friends), 24 frames a second on a manual clock.
class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoop loop;
    HeadlessFrames frames { loop };
    std::vector<int64_t> firedOnFrames;
    // Records the frame number at which a callback ran, so tests compare lists of frame numbers.
    std::function<void()> recordFrame = [this] { firedOnFrames.push_back(frames.frameCount()); };
};

TEST_F(FrameLoopTest, DelayedCallsFireOnTheFirstFrameAtOrAfterTheirDueTime)
{
    // 0.1 s is 100 ms; frame 2 falls at 83 ms and frame 3 at 125 ms, so the timer fires on frame
    // 3. Frame 24 lands exactly on 1000 ms and so fires the 1 s timer.
    tween::timer(0.1).onComplete(recordFrame); // due at 100 ms: frames fall at 83 and 125
    tween::timer(1.0).onComplete(recordFrame); // frame 24 falls exactly at 1000 ms
    frames.step(30);
    EXPECT_EQ(firedOnFrames, (std::vector<int64_t> { 3, 24 }));
}

TEST_F(FrameLoopTest, SelfRearmingCallKeepsItsPeriodOfThreeFrames)
{
    std::function<void()> tick = [&] {
        // The timer is armed from the frame it fires on: due 100 ms after frame 3's 125 ms gives
        // frame 6, so 240 frames give 80 firings at 3, 6, …, 240.
        tween::timer(0.1).onComplete(tick); // re-armed first, as the game clock does
        recordFrame();
    };
    tick();
    // The first tick runs outside any frame, at frame count 0, so its record is dropped.
    firedOnFrames.clear();
    frames.step(24 * 10);

    ASSERT_EQ(firedOnFrames.size(), 80u) << "eight ticks a second";
    for (size_t i = 0; i < firedOnFrames.size(); ++i)
        EXPECT_EQ(firedOnFrames[i], static_cast<int64_t>(3 * (i + 1)));
}

TEST_F(FrameLoopTest, CompletionReplacedByNothingRunsNothing)
{
    auto pending = tween::timer(2.0).onComplete(recordFrame);
    frames.step(10);
    // The callback is replaced by nothing, so the 2 s timer ends silently around frame 48 and the
    // handle no longer fires.
    pending.onComplete(nullptr);
    frames.step(60);
    EXPECT_TRUE(firedOnFrames.empty());
    pending.onComplete(recordFrame);
    frames.step(10);
    EXPECT_TRUE(firedOnFrames.empty()) << "the call has ended; its handle does nothing";
}

TEST_F(FrameLoopTest, CallMadeDuringAFrameWaitsForTheNextFrame)
{
    // The zero-delay timer is created while frame 3 is firing timers, so it waits until frame 4.
    tween::timer(0.1).onComplete([&] { tween::timer(0).onComplete(recordFrame); });
    frames.step(5);
    EXPECT_EQ(firedOnFrames, (std::vector<int64_t> { 4 }));
}

TEST_F(FrameLoopTest, TweensAndCallsAdvanceBeforeEnterFrameListeners)
{
    auto target = std::make_shared<TestTarget>();
    tween::tween(target, 1.0, { { "x", 100 } }).ease(tween::Quad::easeOut);
    std::vector<std::string> order;
    tween::timer(0.1).onComplete([&] { order.push_back("timer"); });
    loop.addEnterFrameListener([&] { order.push_back("frame x=" + std::to_string(static_cast<int>((*target)["x"]))); });

    frames.step(3);
    // Frame listeners see x after the tween has moved: 100·t(2−t) for t = 1/24, 2/24 and 3/24
    // gives 8.2, 15.97 and 23.4, shown truncated. The 0.1 s timer fires on frame 3 before that
    // frame's listener.
    EXPECT_EQ(order, (std::vector<std::string> { "frame x=8", "frame x=15", "timer", "frame x=23" }));
}

TEST_F(FrameLoopTest, RemovedListenerIsNotToldAgainAndNewOnesWaitForTheNextFrame)
{
    std::vector<std::string> told;
    FrameLoop::ListenerId second = 0;
    loop.addEnterFrameListener([&] {
        told.push_back("first");
        // The removal takes effect within the same frame, so "second" is never told. The listener
        // added here waits for frame 2.
        loop.removeEnterFrameListener(second);
        loop.addEnterFrameListener([&] { told.push_back("added"); });
    });
    second = loop.addEnterFrameListener([&] { told.push_back("second"); });

    frames.step();
    EXPECT_EQ(told, (std::vector<std::string> { "first" }));
    told.clear();
    frames.step();
    EXPECT_EQ(told, (std::vector<std::string> { "first", "added" }));
}

TEST_F(FrameLoopTest, ErrorInACallbackIsReportedAndDroppedAndTheLoopGoesOn)
{
    auto target = std::make_shared<TestTarget>();
    int frameListenerCalls = 0;
    loop.addEnterFrameListener([] { throw std::runtime_error("frame listener failed"); });
    loop.addEnterFrameListener([&] { ++frameListenerCalls; });
    tween::timer(0.1).onComplete([] { throw std::runtime_error("timer failed"); });
    tween::tween(target, 0.5, { { "x", 10 } })
        .onUpdate([] { throw std::runtime_error("update failed"); })
        .onComplete(recordFrame);
    // 0.2 s comes due on frame 5 (208 ms), and the 0.5 s tween ends on frame 12 (500 ms). Its
    // onComplete still runs even though every update threw.
    tween::timer(0.2).onComplete(recordFrame);

    ::testing::internal::CaptureStderr();
    frames.step(24);
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(firedOnFrames, (std::vector<int64_t> { 5, 12 }));
    EXPECT_EQ((*target)["x"], 10);
    // The throwing listener does not stop the one after it, which runs on each of the 24 frames.
    EXPECT_EQ(frameListenerCalls, 24);
    EXPECT_NE(reported.find("Uncaught error: timer failed\n"), std::string::npos) << reported;
    EXPECT_NE(reported.find("Uncaught error: update failed\n"), std::string::npos);
    EXPECT_NE(reported.find("Uncaught error: frame listener failed\n"), std::string::npos);
}

TEST(HeadlessFrames, EachRunStartsAtZeroWithNothingPendingAndGivesTheClockBack)
{
    // setClock returns the clock it replaces; that earlier clock is kept to compare after the
    // first run.
    const auto real = rt::setClock(nullptr);
    int fired = 0;
    {
        FrameLoop loop;
        HeadlessFrames frames(loop);
        EXPECT_EQ(rt::getTimer(), 0);
        tween::timer(1.0).onComplete([&] { ++fired; });
        frames.step(2);
        // Two frames are 2000/24 = 83.3 ms, read as 83.
        EXPECT_EQ(rt::getTimer(), 83);
    }
    EXPECT_EQ(rt::setClock(nullptr), real) << "the clock installed before the run is back";
    {
        FrameLoop loop;
        HeadlessFrames frames(loop);
        EXPECT_EQ(rt::getTimer(), 0);
        // 48 frames is 2 s into the new run, past the 1 s due time of the earlier run's timer, so
        // any carry-over would show up as a firing.
        frames.step(48);
    }
    EXPECT_EQ(fired, 0) << "what a run left pending does not fire in the next one";
}

} // namespace
} // namespace pf::app
