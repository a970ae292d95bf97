// Frame animations pick their frame from the clock at every enter-frame event of the frame loop.
#include "ClockOverride.h"

#include "game/animation/AnimationUI.h"
#include "platform/app/HeadlessApp.h"
#include "platform/display/Stage.h"

#include <gmock/gmock.h>

#include <vector>

namespace maid::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Records each frame number that the base class asks it to draw, so a test can read which frame
// the clock picked without any real drawing.
class RecordingAnimation final : public AnimationUI {
public:
    void draw(int32_t frame) override { drawn.push_back(frame); }
    std::vector<int32_t> drawn;
};

class Animation : public ::testing::Test {
protected:
    pf::app::HeadlessApp app;
    ClockOverride clock;
    std::shared_ptr<RecordingAnimation> animation { std::make_shared<RecordingAnimation>() };

    // One frame of the loop at that moment; gives the frame drawn, -1 when none was.
    int32_t frameAt(int64_t ms)
    {
        // Cleared before each step so that back() reflects only this step, and an empty record
        // means no draw happened.
        animation->drawn.clear();
        clock.set(ms);
        app.step();
        return animation->drawn.empty() ? -1 : animation->drawn.back();
    }
};

TEST_F(Animation, TheClockPicksTheFrame)
{
    struct Case {
        int32_t fps;
        int64_t ms;
        int32_t frame;
    };
    // These cases fit index = floor(ms × fps / 1000) mod 4. At 5 fps a frame lasts 200 ms: 1000 ms
    // gives 5 mod 4 = 1, which is 13; 3200 ms gives 16 mod 4 = 0, which is 12. At 10 fps, 1000 ms
    // gives 10 mod 4 = 2, which is 14. At 1 fps, 1999 ms gives 1, which is 13.
    const Case cases[] = {
        { 5, 0, 12 },
        { 5, 199, 12 },
        { 5, 200, 13 },
        { 5, 1000, 13 },
        { 5, 1199, 13 },
        { 5, 1200, 14 },
        { 5, 3000, 15 },
        { 5, 3200, 12 },
        { 10, 1000, 14 },
        { 1, 1999, 13 },
    };
    // The artwork must be on the stage for enter-frame events to reach it; otherwise nothing is
    // drawn.
    app.stage()->addChild(animation->artwork);
    animation->setFrames({ 12, 13, 14, 15 });
    animation->play();
    for (const auto& c : cases) {
        // The frame rate can change between steps because each frame is worked out from the
        // clock's value alone, not from earlier steps.
        animation->setFramesPerSecond(c.fps);
        EXPECT_EQ(frameAt(c.ms), c.frame) << c.fps << " fps at " << c.ms << " ms";
    }
}

TEST_F(Animation, AOneFrameListDrawsThatFrameAtEveryEvent)
{
    app.stage()->addChild(animation->artwork);
    animation->setFrames({ 7 });
    animation->play();
    // With one frame, any index mod 1 is 0, so the clock never moves it.
    for (int64_t ms : { 0, 130, 470, 5000 })
        EXPECT_EQ(frameAt(ms), 7) << ms;
}

TEST_F(Animation, OffTheStageNothingIsDrawnUntilItReturns)
{
    animation->setFrames({ 12, 13, 14, 15 });
    animation->play();
    EXPECT_EQ(frameAt(1000), -1);
    app.stage()->addChild(animation->artwork);
    // 1400 ms at 5 fps gives 7 mod 4 = 3, which is the last frame, 15.
    EXPECT_EQ(frameAt(1400), 15) << "the clock's frame, not the first of the list";
    app.stage()->removeChild(animation->artwork);
    EXPECT_EQ(frameAt(1600), -1);
}

TEST_F(Animation, StoppingKeepsThePictureAndNewFramesWaitForTheNextEvent)
{
    app.stage()->addChild(animation->artwork);
    animation->setFrames({ 12, 13, 14, 15 });
    animation->play();
    EXPECT_EQ(frameAt(1000), 13);
    // setFrames hands back the list it took; it does not redraw, so the only draw recorded is
    // still the one from 1000 ms.
    EXPECT_THAT(animation->setFrames({ 0 }), ElementsAre(0));
    EXPECT_EQ(animation->drawn.size(), 1u) << "setting frames draws nothing";
    animation->stop();
    // Once stopped, a step reaches no listener and draws nothing, so the last picture stays in
    // place.
    EXPECT_EQ(frameAt(1200), -1);
    EXPECT_FALSE(animation->artwork->hasEventListener(pf::display::Event::ENTER_FRAME));
}

TEST_F(Animation, PlayingTwiceKeepsOneListenerThatOneStopRemoves)
{
    app.stage()->addChild(animation->artwork);
    animation->play();
    animation->play();
    clock.set(0);
    app.step();
    // With no frame list set, this one event draws frame 0, and it does so once even after two
    // play calls.
    EXPECT_THAT(animation->drawn, ElementsAre(0)) << "one draw per event";
    animation->stop();
    EXPECT_FALSE(animation->artwork->hasEventListener(pf::display::Event::ENTER_FRAME));
}

TEST_F(Animation, DrawFirstDrawsTheHeadOfTheListOrFrameZero)
{
    struct Case {
        std::vector<int32_t> frames;
        int32_t drawn;
    };
    // An empty list makes drawFirst draw frame 0 instead of throwing, unlike the enter-frame path.
    const Case cases[] = { { { 0 }, 0 }, { { 8, 9, 10, 11 }, 8 }, { {}, 0 } };
    for (const auto& c : cases) {
        animation->drawn.clear();
        animation->setFrames(c.frames);
        animation->drawFirst();
        EXPECT_THAT(animation->drawn, ElementsAre(c.drawn));
    }
}

TEST_F(Animation, AnEmptyListWhilePlayingIsAClearErrorThatTheFrameDrops)
{
    app.stage()->addChild(animation->artwork);
    animation->setFrames({});
    // Called directly, the handler throws on an empty list, and the message gives the count.
    EXPECT_THAT([&] { animation->onEnterFrame(nullptr); },
        ThrowsMessage<std::runtime_error>("Cannot pick an animation frame, the frame list is empty (0 frames)."));
    animation->play();
    ::testing::internal::CaptureStderr();
    // Inside the loop the same error does not leave app.step(): it is written to stderr, and the
    // frame draws nothing.
    EXPECT_EQ(frameAt(1000), -1);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("frame list is empty"));
}

TEST_F(Animation, APictureLeftOnTheStageOutlivesItsAnimation)
{
    app.stage()->addChild(animation->artwork);
    animation->play();
    auto artwork = animation->artwork;
    animation.reset();
    clock.set(1000);
    app.step();
    // The stage still holds the artwork, but destroying the animation removed its listener, so
    // this step finds nothing to call.
    EXPECT_FALSE(artwork->hasEventListener(pf::display::Event::ENTER_FRAME));
}

} // namespace
} // namespace maid::test
