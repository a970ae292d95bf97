/*
 * Drives a Tweener through a FrameLoop whose frames a HeadlessFrames clock steps by hand, then
 * checks the values, completion counts and visibility of TestTarget objects at chosen frames.
 * Expected values are worked out from the ease and each frame's time. Table tests run every case
 * on one fixture, so startCase clears the engine, replaces the target and aligns the clock before
 * each case.
 */
#include "platform/tween/Tweener.h"

#include "platform/app/FrameLoop.h"
#include "platform/app/HeadlessFrames.h"
#include "platform/tween/TestTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pf::tween {
namespace {

using testing::TestTarget;

// 24 frames a second on a manual clock: frame 12 falls at 500 ms, frame 24 at 1000 ms.
class TweenerTest : public ::testing::Test {
protected:
    // Takes an absolute frame number and steps by its distance from the current count, so tests
    // name the frame they mean rather than how many to advance.
    void stepTo(int64_t frame) { frames.step(static_cast<int>(frame - frames.frameCount())); }

    // Each case of a table starts afresh on a whole second, so that its frames fall as in the first.
    int64_t startCase()
    {
        // Drops tweens and timers a previous case left behind, so none of them can add to
        // completions after the counter is reset.
        engine.clear();
        target = std::make_shared<TestTarget>();
        completions = 0;
        // Rounds the frame count up to the next multiple of 24: at frame 30 it steps to 48, at
        // frame 0 or 48 it stays.
        stepTo((frames.frameCount() + 23) / 24 * 24);
        return frames.frameCount();
    }

    Tweener engine;
    // Members are built in declaration order, so the engine exists before the loop takes it, and
    // the loop exists before the clock that steps it.
    app::FrameLoop loop { engine };
    app::HeadlessFrames frames { loop };
    std::shared_ptr<TestTarget> target = std::make_shared<TestTarget>();
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };
};

TEST_F(TweenerTest, MovesByItsEaseAndEndsExactlyOnTheFirstFrameAtItsEnd)
{
    struct Case {
        const char* name;
        std::optional<Ease> ease;
        double xAtHalfTime;
    };
    const Case cases[] = {
        { "default (Expo.easeOut)", std::nullopt, 96.875 },
        { "Quad.easeIn", Quad::easeIn, 25 },
        { "Quad.easeOut", Quad::easeOut, 75 },
    };
    for (const auto& c : cases) {
        const int64_t start = startCase();
        auto handle = engine.tween(target, 1.0, { { "x", 100 } }).onComplete(countCompletion);
        // With no ease set, the tween uses Expo.easeOut, which gives 0.96875 at half time, hence
        // 96.875.
        if (c.ease)
            handle.ease(*c.ease);

        stepTo(start + 12);
        EXPECT_DOUBLE_EQ((*target)["x"], c.xAtHalfTime) << c.name;
        // Frame 23 falls at 958 ms, just short of the 1000 ms end, so no completion yet; frame 24
        // reaches it exactly and must land on 100.
        stepTo(start + 23);
        EXPECT_EQ(completions, 0) << c.name;
        stepTo(start + 24);
        EXPECT_EQ((*target)["x"], 100) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        stepTo(start + 30);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(TweenerTest, DelayedTweenHoldsItsStartValuesUntilTheDelayHasPassed)
{
    target->set("x", 10);
    int updates = 0;
    // x runs from 10 to 110 between 500 ms and 1500 ms; at 1000 ms k is 0.5, Quad.easeIn gives
    // 0.25, so x is 10 + 100 × 0.25 = 35.
    engine.tween(target, 1.0, { { "x", 110 } }).delay(0.5).ease(Quad::easeIn).onUpdate([&] { ++updates; });
    target->set("y", 3); // other properties stay free

    stepTo(11); // 458 ms
    EXPECT_EQ((*target)["x"], 10);
    EXPECT_EQ(updates, 0);
    stepTo(24); // 1000 ms: half way
    EXPECT_DOUBLE_EQ((*target)["x"], 35);
    stepTo(36); // 1500 ms
    EXPECT_EQ((*target)["x"], 110);
    EXPECT_EQ((*target)["y"], 3);
}

TEST_F(TweenerTest, TweenWaitingForItsDelayCountsAsRunning)
{
    engine.tween(target, 1.0, { { "x", 100 } }).delay(1.0).onComplete(countCompletion);
    stepTo(6);
    // Frame 6 is 250 ms, still inside the one-second delay, yet apply treats the waiting tween as
    // conflicting.
    engine.apply(target, { { "x", 5 } });
    EXPECT_EQ(completions, 1) << "an immediate set stops it and runs its completion";

    engine.tween(target, 1.0, { { "x", 100 } }).delay(1.0).onComplete(countCompletion);
    engine.tween(target, 0.5, { { "x", 50 } });
    // Frame 60 is 2500 ms, well past both ends, so the count shows the overwritten tween never
    // completed.
    stepTo(60);
    EXPECT_EQ(completions, 1) << "overwriting stops it silently";
    EXPECT_EQ((*target)["x"], 50);
}

TEST_F(TweenerTest, AHandleTellsWhetherItsCallIsStillToEnd)
{
    auto timer = engine.timer(0.5);
    auto tween = engine.tween(target, 1.0, { { "x", 100 } });
    EXPECT_TRUE(timer.isRunning());
    stepTo(11);
    EXPECT_TRUE(timer.isRunning()) << "frame 11 falls before its end";
    stepTo(12);
    EXPECT_FALSE(timer.isRunning()) << "it ended on the frame at its end";
    EXPECT_TRUE(tween.isRunning());
    engine.clear();
    EXPECT_FALSE(tween.isRunning()) << "a cleared engine runs nothing";
    EXPECT_FALSE(TweenHandle().isRunning());
}

TEST_F(TweenerTest, OverwriteStopsOnlyTweensOfTheSameTargetAndPropertiesWhenOn)
{
    struct Case {
        const char* name;
        bool sameTarget;
        const char* property;
        bool overwrite;
        bool oldTweenEnds;
    };
    const Case cases[] = {
        { "same target, same property", true, "x", true, false },
        { "same target, same property, overwrite off", true, "x", false, true },
        { "same target, other property", true, "scaleX", true, true },
        { "other target, same property", false, "x", true, true },
    };
    for (const auto& c : cases) {
        const int64_t start = startCase();
        auto other = std::make_shared<TestTarget>();
        engine.tween(target, 1.0, { { "x", 100 }, { "y", 100 } }).ease(Quad::easeIn).onComplete(countCompletion);
        // At this frame the old tween is half way with Quad.easeIn, so y is 25.
        stepTo(start + 12);
        engine.tween(c.sameTarget ? target : other, 0.5, { { c.property, 7 } }, c.overwrite);
        stepTo(start + 48);

        EXPECT_EQ(completions, c.oldTweenEnds ? 1 : 0) << c.name;
        // Overwriting on x stops the whole old tween, so y too stays at 25 though the new tween
        // touches only x.
        EXPECT_EQ((*target)["y"], c.oldTweenEnds ? 100 : 25) << c.name << ": a stopped tween stays where it was";
    }
}

TEST_F(TweenerTest, OverwritingHappensWhenTheNewTweenIsMadeNotWhenItStarts)
{
    engine.tween(target, 1.0, { { "x", 100 } }).ease(Quad::easeIn);
    stepTo(12);
    engine.tween(target, 1.0, { { "x", 0 } }).delay(1.0);
    // The new tween's one-second delay runs from 500 ms to 1500 ms; frame 30 at 1250 ms falls
    // inside it, and x keeps the 25 the old tween reached at frame 12.
    stepTo(30);
    EXPECT_EQ((*target)["x"], 25) << "the old tween no longer moves during the new one's delay";
}

TEST_F(TweenerTest, ApplyStopsConflictingTweensWhereTheyAreAndRunsTheirCompletions)
{
    // With Quad.easeIn at frame 12, alpha has gone a quarter of the way from 1 to 0, which is the
    // 0.75 checked below.
    engine.tween(target, 1.0, { { "x", 100 }, { "alpha", 0 } }).ease(Quad::easeIn).onComplete(countCompletion);
    int otherCompletions = 0;
    // The y tween uses the default ease and conflicts with nothing, so it ends at frame 24.
    engine.tween(target, 1.0, { { "y", 100 } }).onComplete([&] { ++otherCompletions; });
    stepTo(12);

    engine.apply(target, { { "x", 7 } });
    EXPECT_EQ(completions, 1) << "at once, before any frame";
    EXPECT_EQ((*target)["x"], 7);
    EXPECT_DOUBLE_EQ((*target)["alpha"], 0.75) << "kept as reached, not jumped to its end";

    stepTo(48);
    EXPECT_EQ((*target)["x"], 7);
    EXPECT_DOUBLE_EQ((*target)["alpha"], 0.75);
    EXPECT_TRUE(target->visible) << "a stopped alpha tween hides nothing";
    EXPECT_EQ(otherCompletions, 1) << "a tween of other properties goes on";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, RepeatRunsAgainAndReflectRunsEveryOtherTimeBackwards)
{
    struct Case {
        bool reflect;
        double scaleAt375Ms;
        double scaleAtEnd;
    };
    // A pulse: to 1.3 over 0.3 s, run six times, Quad.easeIn. At 375 ms the second run is a
    // quarter done: forward that is 1 + 0.3 × 0.25², backwards 1 + 0.3 × 0.75².
    const Case cases[] = { { true, 1.16875, 1.0 }, { false, 1.01875, 1.3 } };
    for (const auto& c : cases) {
        const int64_t made = startCase();
        engine.tween(target, 0.3, { { "scaleX", 1.3 }, { "scaleY", 1.3 } })
            .repeat(5)
            .reflect(c.reflect)
            .ease(Quad::easeIn)
            .onComplete(countCompletion);

        // Frame 9 of the aligned clock is 375 ms, 75 ms into the second 0.3 s run.
        stepTo(made + 9);
        EXPECT_NEAR((*target)["scaleX"], c.scaleAt375Ms, 1e-9) << "reflect " << c.reflect;
        stepTo(made + 43); // 1.79 s
        EXPECT_EQ(completions, 0);
        stepTo(made + 44); // 1.83 s: the first frame after the six runs of 0.3 s
        EXPECT_EQ(completions, 1);
        // Six runs is an even count, so with reflect the last run goes backwards and ends at the
        // start value 1.0.
        EXPECT_EQ((*target)["scaleX"], c.scaleAtEnd);
        EXPECT_EQ((*target)["scaleY"], c.scaleAtEnd);
    }
}

TEST_F(TweenerTest, AlphaTweensShowAndHideTheirTargetImmediateSetsNever)
{
    target->visible = false;
    target->set("alpha", 0);
    engine.tween(target, 0.6, { { "alpha", 1 } }).delay(2.0);
    EXPECT_TRUE(target->visible) << "shown when made, before its delay";
    EXPECT_EQ((*target)["alpha"], 0);

    auto fading = std::make_shared<TestTarget>();
    engine.tween(fading, 1.0, { { "alpha", 0 } });
    stepTo(23);
    EXPECT_TRUE(fading->visible);
    stepTo(24);
    EXPECT_FALSE(fading->visible) << "hidden when it ends at alpha 0";

    auto hidden = std::make_shared<TestTarget>();
    hidden->visible = false;
    engine.tween(hidden, 0.5, { { "alpha", 0 } });
    engine.tween(hidden, 0.5, { { "x", 10 } });
    engine.apply(hidden, { { "alpha", 1 } });
    auto shown = std::make_shared<TestTarget>();
    engine.apply(shown, { { "alpha", 0 } });
    stepTo(48);
    EXPECT_FALSE(hidden->visible) << "neither a tween towards 0, nor of x, nor a set shows";
    EXPECT_TRUE(shown->visible) << "a set to 0 does not hide";
}

TEST_F(TweenerTest, CallbacksSeeTheValuesOfTheFrameAndTakeArguments)
{
    std::vector<double> seen;
    engine.tween(target, 0.25, { { "x", 100 } }).ease(Quad::easeIn).onUpdate([&] { seen.push_back((*target)["x"]); });
    std::vector<std::string> done;
    auto record = [&](const std::string& what, int count) { done.push_back(what + std::to_string(count)); };
    // onComplete takes a callable and the arguments to pass it; the 0.1 s timer ends by frame 3 at
    // 125 ms.
    engine.timer(0.1).onComplete(record, std::string("timer"), 1);
    struct Recorder {
        void note(int value) { notes.push_back(value); }
        std::vector<int> notes;
    };
    auto recorder = std::make_shared<Recorder>();
    // A member pointer with a shared_ptr to its object works too; the 0.2 s timer ends by frame 5
    // at 208 ms.
    engine.timer(0.2).onComplete(&Recorder::note, recorder, 5);
    stepTo(8);

    ASSERT_EQ(seen.size(), 6u) << "once per frame up to the end at 250 ms";
    // Frame 1 lands at 41 ms, so Quad.easeIn gives k² with k = 41 / 250 = 0.164, and x is about
    // 2.69.
    EXPECT_NEAR(seen[0], 100 * (41.0 / 250) * (41.0 / 250), 1e-9);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(done, std::vector<std::string> { "timer1" });
    EXPECT_EQ(recorder->notes, std::vector<int> { 5 });
}

TEST_F(TweenerTest, TweenHoldsItsTargetWeaklyAndEndsSilentlyWhenItIsGone)
{
    std::weak_ptr<TestTarget> watch = target;
    int updates = 0;
    engine.tween(target, 1.0, { { "x", 100 } }).onUpdate([&] { ++updates; }).onComplete(countCompletion);
    stepTo(2);
    // Resetting drops the only strong reference, so the tween's weak hold lets the target die; the
    // two updates come from frames 1 and 2.
    target.reset();
    EXPECT_TRUE(watch.expired());
    stepTo(30);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenerTest, BadTargetsAreRefusedBeforeAnythingChanges)
{
    engine.tween(target, 1.0, { { "x", 100 } }).onComplete(countCompletion);
    // The unknown "depth" makes TestTarget throw. The first tween must still reach 100 and
    // complete, which shows the refusal comes before any overwrite of x.
    EXPECT_THROW(engine.tween(target, 1.0, { { "x", 0 }, { "depth", 3 } }), std::runtime_error);
    EXPECT_THROW(engine.tween(nullptr, 1.0, { { "x", 0 } }), std::runtime_error);
    EXPECT_THROW(engine.apply(nullptr, { { "x", 0 } }), std::runtime_error);
    stepTo(24);
    EXPECT_EQ((*target)["x"], 100) << "the refused tween overwrote nothing";
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace pf::tween
