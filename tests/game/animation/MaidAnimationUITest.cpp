// The walking and posing figures show the maid's composed frames: turning and changing pose
// are new frame lists, seen from the next event or draw.
#include "ClockOverride.h"
#include "LayerSheetsFixture.h"

#include "game/animation/MaidPoseAnimationUI.h"
#include "game/animation/MaidWalkAnimationUI.h"
#include "platform/app/HeadlessApp.h"
#include "platform/display/Stage.h"

#include <gmock/gmock.h>

namespace maid::test {
namespace {

using ::testing::ThrowsMessage;

// Adds a headless app and a hand-set clock to the layer-sheet fixture, so that maid figures draw
// real composed frames on a stage.
class MaidAnimation : public LayerSheetsFixture {
protected:
    pf::app::HeadlessApp app;
    ClockOverride clock;
    std::shared_ptr<Maid> maid;

    void SetUp() override
    {
        // The base set-up must run first: it installs Main::dbvos and the asset library, which
        // dressedMaid and the renderers read.
        LayerSheetsFixture::SetUp();
        maid = dressedMaid();
    }

    template <class Animation> std::shared_ptr<Animation> onStage()
    {
        auto animation = std::make_shared<Animation>();
        // The maid is set before the artwork joins the stage, so the first event already has a
        // maid to draw.
        animation->maid = maid;
        app.stage()->addChild(animation->artwork);
        return animation;
    }
    void frameAt(int64_t ms)
    {
        clock.set(ms);
        app.step();
    }
    // The sheet place of the cell shown, read from the skin in its top left corner.
    static uint32_t shownCell(const AnimationUI& animation)
    {
        // Pixel (0, 0) lies above every layer's rectangle, so it is always skin, and the skin
        // value gives the sheet place of the cell's top left corner.
        return animation.artwork->bitmapData()->getPixel32(0, 0);
    }
};

TEST_F(MaidAnimation, AWalkingFigureTurnsAtTheNextEvent)
{
    auto walk = onStage<MaidWalkAnimationUI>();
    walk->setFrames({ 0, 1, 2, 3 });
    walk->play();
    frameAt(400); // the third frame at five a second
    // Frame 2 is column 2 of the four-wide walk grid of 64 × 96 cells, so its corner is at x 128,
    // y 0.
    EXPECT_EQ(shownCell(*walk), skinAt(128, 0));
    walk->setFrames({ 4, 5, 6, 7 }); // facing east
    EXPECT_EQ(shownCell(*walk), skinAt(128, 0)) << "nothing redrawn yet";
    frameAt(600);
    // At 600 ms the index is 3, which in the new list is frame 7: column 3, row 1, at (192, 96).
    EXPECT_EQ(shownCell(*walk), skinAt(192, 96));
}

TEST_F(MaidAnimation, APoseFigureShowsThePoseItIsGiven)
{
    auto pose = onStage<MaidPoseAnimationUI>();
    struct Case {
        int32_t pose;
        int cellX, cellY;
    };
    // Pose frame n sits at x 256 + (n mod 2) × 127 and y (n / 2) × 192, so 3 is at (383, 192).
    const Case cases[] = { { 0, 256, 0 }, { 1, 383, 0 }, { 2, 256, 192 }, { 3, 383, 192 } };
    for (const auto& c : cases) {
        pose->setFrames({ c.pose });
        pose->drawFirst();
        EXPECT_EQ(shownCell(*pose), skinAt(c.cellX, c.cellY)) << c.pose;
        EXPECT_EQ(pose->artwork->bitmapData()->width(), 127);
    }
}

TEST_F(MaidAnimation, FiguresOfOneLookShareTheirPictures)
{
    auto first = onStage<MaidWalkAnimationUI>();
    auto second = onStage<MaidWalkAnimationUI>();
    // A separate maid object with the same look: the frame cache is keyed by look, so both figures
    // end up with one bitmap.
    second->maid = dressedMaid();
    for (const auto& walk : { first, second }) {
        walk->setFrames({ 8, 9, 10, 11 });
        walk->play();
    }
    // 1000 ms at 5 fps gives index 5 mod 4 = 1, which is frame 9 for both figures.
    frameAt(1000);
    EXPECT_EQ(first->artwork->bitmapData(), second->artwork->bitmapData());
}

TEST_F(MaidAnimation, AWalkingFigureShowsThePlayTimeLookFromItsNextFrame)
{
    auto walk = onStage<MaidWalkAnimationUI>();
    walk->setFrames({ 0, 1, 2, 3 });
    walk->play();
    frameAt(0);
    EXPECT_EQ(walk->artwork->bitmapData()->getPixel32(40, 50), DRESS);
    PlayTimeController::playtime = true;
    // Switching play time redraws nothing by itself.
    EXPECT_EQ(walk->artwork->bitmapData()->getPixel32(40, 50), DRESS);
    frameAt(50);
    // At 50 ms the index is still 0, so it is the same frame number, yet the next event fetches
    // the play-time look with the underwear.
    EXPECT_EQ(walk->artwork->bitmapData()->getPixel32(40, 50), UNDERWEAR);
}

TEST_F(MaidAnimation, AStoppedFigureKeepsItsLastPicture)
{
    auto walk = onStage<MaidWalkAnimationUI>();
    walk->setFrames({ 12, 13, 14, 15 });
    walk->play();
    frameAt(1000);
    auto shown = walk->artwork->bitmapData();
    walk->setFrames({ 0 });
    walk->stop();
    frameAt(1200);
    EXPECT_EQ(walk->artwork->bitmapData(), shown);
    // The picture from 1000 ms is frame 13, column 1 of row 3, at (64, 288); the later setFrames
    // and the step draw nothing over it.
    EXPECT_EQ(shownCell(*walk), skinAt(64, 288));
}

TEST_F(MaidAnimation, DrawingWithoutAMaidIsAClearError)
{
    auto walk = std::make_shared<MaidWalkAnimationUI>();
    EXPECT_THAT([&] { walk->drawFirst(); },
        ThrowsMessage<std::runtime_error>("Cannot draw frame 0 of a maid figure without a maid."));
    // The throw comes before any bitmap is set, so the artwork stays empty.
    EXPECT_EQ(walk->artwork->bitmapData(), nullptr);
}

} // namespace
} // namespace maid::test
