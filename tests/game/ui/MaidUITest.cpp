// The maid figure: turning and posing on clicks, following its maid's task with the bubble,
// announcing completed tasks, the play-time look, and its lifetime: a figure that nobody
// holds is freed and hears nothing more, whatever it listened to.
#include "game/ui/MaidUI.h"

#include "ComponentFixture.h"
#include "game/Main.h"
#include "game/animation/MaidFramePoseRenderer.h"
#include "game/animation/MaidFrameWalkRenderer.h"
#include "game/animation/MaidPoseAnimationUI.h"
#include "game/animation/MaidWalkAnimationUI.h"
#include "game/controller/EventBus.h"
#include "game/controller/PlayTimeController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/support/ContentIds.h"
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/PressGate.h"
#include "platform/assets/Assets.h"

#include <gtest/gtest.h>

#include <vector>

namespace maid::test {
namespace {

using Frames = std::vector<int32_t>;

// EventBus signals, Main::dbvos and PlayTimeController::playtime are static. SetUp clears the
// listeners and builds a fresh table model, and TearDown resets all three, so no test hears
// another's figures or inherits its play-time look.
class MaidUITest : public test::ComponentFixture {
protected:
    void SetUp() override
    {
        EventBus::removeAllListeners();
        Main::dbvos = DBVOsModel::create();
        maid = makeMaid("Alice Archer");
        figure = place(MaidUI::create(), 480, 300);
        figure->clicked.add(Listener([this](const Dynamic& data) { clicks.push_back(data.as<MaidUI>()); }));
    }

    void TearDown() override
    {
        PlayTimeController::playtime = false;
        EventBus::removeAllListeners();
        Main::dbvos.reset();
    }

    // Gives the maid an outfit through OutfitProvider before any figure is set up with her,
    // because the walk and pose renderers draw from her.
    static std::shared_ptr<Maid> makeMaid(const std::string& name)
    {
        auto made = std::make_shared<Maid>();
        made->name = name;
        OutfitProvider::assignOutfit(*made);
        return made;
    }

    // Fetches a task kind by id from the ESTATE_TASK table of the current model. This needs the
    // model built in SetUp, so it is valid only inside a test.
    static std::shared_ptr<EstateTaskRow> kind(int32_t id) { return Main::dbvos->ESTATE_TASK->getRowCast(id); }

    // The last step of work on her task.
    static void finishTask(Maid& worker)
    {
        // The tests rely on one workOnTask call finishing a task that has 0.5 remaining, which
        // fires the completion path.
        worker.taskInProgress->remaining = 0.5;
        worker.workOnTask();
    }

    static void setRemainingWork(Maid& worker, double remaining)
    {
        worker.taskInProgress->remaining = remaining;
        // Changing remaining alone is not enough; the task's changed signal is dispatched by hand,
        // and the bubble is expected to redraw on it.
        worker.taskInProgress->changed.dispatch(worker.taskInProgress);
    }

    bool showing(const std::shared_ptr<pf::display::Bitmap>& view) const
    {
        // A view counts as shown only when it is a direct child of the figure's artwork. Switching
        // views detaches the other view rather than hiding it.
        return view->parent() == figure->artwork.get();
    }
    // The walk animation advances frames through an ENTER_FRAME listener, so its presence means
    // the figure is walking rather than standing on one frame.
    bool walking() const { return figure->animation->artwork->hasEventListener(pf::display::Event::ENTER_FRAME); }
    const pf::display::GraphicsShape& bubbleFill() const
    {
        // The bubble's first shape is its filled circle. at(0) throws instead of reading past an
        // empty shape list.
        return figure->taskDecal->artwork->graphics().shapes().at(0);
    }
    double bubbleRadius() const { return bubbleFill().box.width / 2; }
    // A click, and then the half second in which the player sees what it did.
    void clickFigure()
    {
        app.clickOn(*figure->artwork);
        app.stepSeconds(PressGate::SEEING_SECONDS);
    }

    std::shared_ptr<Maid> maid;
    std::shared_ptr<MaidUI> figure;
    std::vector<std::shared_ptr<MaidUI>> clicks;
};

TEST_F(MaidUITest, ClicksTurnTheWalkerSouthWestNorthEast)
{
    figure->setup(maid);
    EXPECT_TRUE(showing(figure->animation->artwork));
    // Before any click the walker stands on frame 0, 32 pixels left of and 48 above its centre,
    // with no frame listener.
    EXPECT_EQ(figure->animation->get_frames(), Frames { 0 });
    EXPECT_FALSE(walking());
    EXPECT_EQ(figure->animation->artwork->x(), -32);
    EXPECT_EQ(figure->animation->artwork->y(), -48);

    struct Turn {
        WalkDirectionEnum facing;
        Frames frames;
    };
    // Each click turns the figure to the next direction in the cycle south, west, north, east. The
    // fifth click wraps back to south and frames 0–3.
    const Turn turns[] = { { WalkDirectionEnum::SOUTH, { 0, 1, 2, 3 } }, { WalkDirectionEnum::WEST, { 8, 9, 10, 11 } },
        { WalkDirectionEnum::NORTH, { 12, 13, 14, 15 } }, { WalkDirectionEnum::EAST, { 4, 5, 6, 7 } },
        { WalkDirectionEnum::SOUTH, { 0, 1, 2, 3 } } };
    for (size_t i = 0; i < std::size(turns); ++i) {
        clickFigure();
        EXPECT_EQ(figure->facing, turns[i].facing) << "click " << i;
        EXPECT_EQ(figure->animation->get_frames(), turns[i].frames) << "click " << i;
        EXPECT_TRUE(walking());
        ASSERT_EQ(clicks.size(), i + 1);
        EXPECT_EQ(clicks.back(), figure);
    }
}

TEST_F(MaidUITest, ClicksAndThePlayTimeSwitchStepThroughThePoses)
{
    // After showPose the pose view replaces the walk view, and the task bubble is hidden. The pose
    // is offset by −64, −96, twice the walker's offset.
    figure->setup(maid).showPose(0);
    EXPECT_TRUE(showing(figure->pose->artwork));
    EXPECT_FALSE(showing(figure->animation->artwork));
    EXPECT_FALSE(figure->taskDecal->get_visible());
    EXPECT_EQ(figure->pose->artwork->x(), -64);
    EXPECT_EQ(figure->pose->artwork->y(), -96);

    auto& renderer = MaidFramePoseRenderer::get_singleton();
    // From pose 0, each click advances the pose by one modulo 4, and the pose view shows the
    // renderer's frame for that pose.
    for (int32_t expected : { 1, 2, 3, 0 }) {
        clickFigure();
        EXPECT_EQ(figure->poseFrame, expected);
        EXPECT_EQ(figure->pose->artwork->bitmapData(), renderer.getFrame(*maid, expected));
    }
    EXPECT_EQ(clicks.size(), 4u);

    // Each toggle advances the pose, drawn in the new look.
    PlayTimeController::playtime = true;
    // Toggling play time advances the pose like a click but is not reported through clicked, which
    // is why the click count stays at 4.
    EventBus::playTimeChanged.dispatch();
    EXPECT_EQ(figure->poseFrame, 1);
    auto playTimePicture = renderer.getFrame(*maid, 1);
    EXPECT_EQ(figure->pose->artwork->bitmapData(), playTimePicture);
    PlayTimeController::playtime = false;
    // The renderer's frame for the same pose differs once play time is off again. This shows the
    // picture depends on the flag at the moment of drawing.
    EXPECT_NE(renderer.getFrame(*maid, 1), playTimePicture);
    EventBus::playTimeChanged.dispatch();
    EXPECT_EQ(figure->poseFrame, 2);
    EXPECT_EQ(figure->pose->artwork->bitmapData(), renderer.getFrame(*maid, 2));
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(MaidUITest, ShowPoseTakesThePoseModuloFourOnceThereIsAMaid)
{
    // Before setup there is no maid: showPose changes nothing and adds no view.
    figure->showPose(2);
    EXPECT_EQ(figure->poseFrame, 0);
    EXPECT_EQ(figure->artwork->numChildren(), 0);

    figure->setup(maid);
    // The pose is taken modulo 4, so 6 shows pose 2 and 9 shows pose 1. The pose view holds that
    // single frame.
    for (auto [given, shown] : { std::pair { 6, 2 }, { 3, 3 }, { 4, 0 }, { 9, 1 } }) {
        figure->showPose(given);
        EXPECT_EQ(figure->poseFrame, shown) << given;
        EXPECT_EQ(figure->pose->get_frames(), Frames { shown });
    }
    // With no argument, showPose shows pose 0.
    figure->showPose();
    EXPECT_EQ(figure->poseFrame, 0);

    // Leaving the poses for the walk view keeps exactly one view on show.
    figure->changeDirection(WalkDirectionEnum::NORTH);
    EXPECT_TRUE(showing(figure->animation->artwork));
    EXPECT_FALSE(showing(figure->pose->artwork));
}

TEST_F(MaidUITest, PlayTimeInTheWalkViewReachesOnlyTheNextFrameOfAWalker)
{
    auto walker = place(MaidUI::create(), 200, 300);
    walker->setup(maid).changeDirection(WalkDirectionEnum::EAST);
    // The figure is left standing, and the walker is turned east so that it walks.
    figure->setup(maid);
    app.step();
    auto pausedPicture = figure->animation->artwork->bitmapData();
    auto walkerPicture = walker->animation->artwork->bitmapData();

    // Play time does not redraw the walker at once; its picture changes only at the next frame
    // step. The standing figure stays in the walk view, with no pose shown.
    PlayTimeController::playtime = true;
    EventBus::playTimeChanged.dispatch();
    EXPECT_EQ(walker->animation->artwork->bitmapData(), walkerPicture);
    EXPECT_FALSE(showing(figure->pose->artwork));

    app.step();
    EXPECT_EQ(figure->animation->artwork->bitmapData(), pausedPicture);
    // The walker shows five frames a second over its four frames. At 1300 ms, for example,
    // 1300·5/1000 = 6 and 6 % 4 = 2, so it shows frames[2].
    auto shownFrame = walker->animation->get_frames()[size_t(app.now() * 5 / 1000 % 4)];
    EXPECT_EQ(
        walker->animation->artwork->bitmapData(), MaidFrameWalkRenderer::get_singleton().getFrame(*maid, shownFrame));
    EXPECT_NE(walker->animation->artwork->bitmapData(), walkerPicture);
}

TEST_F(MaidUITest, TheBubbleFollowsTheTaskUntilTheFigureAnnouncesItsCompletion)
{
    std::vector<std::shared_ptr<MaidUI>> announced;
    EventBus::maidUITaskCompleted.add(Listener([&](const Dynamic& data) { announced.push_back(data.as<MaidUI>()); }));
    figure->setup(maid);

    // Assigning a task shows the bubble 60 pixels above the centre with radius 35, in the cooking
    // colour and icon. The figure turns south and starts walking.
    maid->assignTask(kind(COOKING));
    EXPECT_TRUE(figure->taskDecal->get_visible());
    EXPECT_EQ(figure->taskDecal->artwork->x(), 0);
    EXPECT_EQ(figure->taskDecal->artwork->y(), -60);
    EXPECT_DOUBLE_EQ(bubbleRadius(), 35);
    EXPECT_EQ(bubbleFill().fill.color, 0xD76C31u);
    EXPECT_EQ(figure->taskDecal->icon->bitmap->bitmapData(),
        pf::assets::Assets::getBitmapData("img/icon/cross/cross_orange.png"));
    EXPECT_EQ(figure->facing, WalkDirectionEnum::SOUTH);
    EXPECT_EQ(figure->animation->get_frames(), (Frames { 0, 1, 2, 3 }));
    EXPECT_TRUE(walking());
    // The walker lies in front of the bubble.
    EXPECT_EQ(figure->artwork->getChildAt(figure->artwork->numChildren() - 1), figure->animation->artwork);

    app.stepSeconds(0.7);
    EXPECT_DOUBLE_EQ(figure->taskDecal->artwork->alpha(), 1);
    // The expected radii fit 15 plus a fifth of the remaining work: 75 gives 30, 50 gives 25 and
    // 10 gives 17.
    for (auto [remaining, radius] : { std::pair { 75.0, 30.0 }, { 50.0, 25.0 }, { 10.0, 17.0 } }) {
        setRemainingWork(*maid, remaining);
        EXPECT_DOUBLE_EQ(bubbleRadius(), radius) << remaining;
    }
    EXPECT_TRUE(announced.empty());

    // Completion is announced once, with the figure as payload. The walker returns to standing on
    // frame 0, and the bubble is gone 0.7 seconds later.
    finishTask(*maid);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], figure);
    EXPECT_EQ(figure->animation->get_frames(), Frames { 0 });
    EXPECT_FALSE(walking());
    app.stepSeconds(0.7);
    EXPECT_FALSE(figure->taskDecal->get_visible());

    // Clicking after completion turns the figure on from south to west and sets it walking again.
    clickFigure();
    EXPECT_EQ(figure->facing, WalkDirectionEnum::WEST);
    EXPECT_TRUE(walking());
}

TEST_F(MaidUITest, ANewTaskBringsTheBubbleBackAfterThePoses)
{
    figure->setup(maid).showPose(1);
    // A task that arrives while the figure is posed switches it back to the walk view and brings
    // the bubble back in the gardening colour.
    maid->assignTask(kind(GARDENING));
    EXPECT_TRUE(figure->taskDecal->get_visible());
    EXPECT_TRUE(showing(figure->animation->artwork));
    EXPECT_FALSE(showing(figure->pose->artwork));
    EXPECT_EQ(bubbleFill().fill.color, 0x469E06u);
}

TEST_F(MaidUITest, SetupFollowsOnlyTheNewMaidAndShowsHerTaskAtOnce)
{
    auto other = makeMaid("Beth Baker");
    other->assignTask(kind(GARDENING));
    // Setting up with a second maid removes every listener the figure had put on the first maid's
    // task signals. The figure then shows the second maid's task straight away.
    figure->setup(maid).setup(other);
    EXPECT_EQ(maid->taskClaimed.listenerCount(), 0u);
    EXPECT_EQ(maid->taskCompleted.listenerCount(), 0u);
    EXPECT_EQ(maid->taskInProgress->changed.listenerCount(), 0u);
    EXPECT_TRUE(figure->taskDecal->get_visible());
    EXPECT_DOUBLE_EQ(bubbleRadius(), 35);
    EXPECT_EQ(figure->facing, WalkDirectionEnum::SOUTH);
    EXPECT_TRUE(walking());

    // Work by the first maid no longer reaches the figure: the colour stays gardening. The second
    // maid's progress still resizes the bubble to 25.
    maid->assignTask(kind(COOKING));
    EXPECT_EQ(bubbleFill().fill.color, 0x469E06u);
    setRemainingWork(*other, 50);
    EXPECT_DOUBLE_EQ(bubbleRadius(), 25);
}

TEST_F(MaidUITest, FadeInStartsTransparentAndEndsOpaque)
{
    // The figure is fully transparent at once, partly visible after 0.3 seconds, and opaque by
    // 0.65 seconds.
    figure->setup(maid).fadeIn();
    EXPECT_DOUBLE_EQ(figure->artwork->alpha(), 0);
    app.stepSeconds(0.3);
    EXPECT_GT(figure->artwork->alpha(), 0);
    EXPECT_LT(figure->artwork->alpha(), 1);
    app.stepSeconds(0.35);
    EXPECT_DOUBLE_EQ(figure->artwork->alpha(), 1);
}

// The estate screen's way of replacing its figures: off the screen, their click listeners
// and their maids' task listeners cleared, new ones made.
TEST_F(MaidUITest, FiguresReplacedAtEveryRebuildAreFreed)
{
    std::vector<std::shared_ptr<Maid>> maids { maid, makeMaid("Beth Baker"), makeMaid("Cora Cooper") };
    // Weak pointers record every figure ever made without keeping any of them alive, so expired
    // entries show which figures have been freed.
    std::vector<std::weak_ptr<MaidUI>> everMade { figure };
    std::vector<std::shared_ptr<MaidUI>> shown;
    // Dropping the fixture's figure leaves only the three shown figures to count as live.
    figure.reset(); // the fixture's figure, never shown
    for (int rebuild = 0; rebuild < 40; ++rebuild) {
        for (const auto& old : shown) {
            app.stage()->removeChild(old->artwork);
            old->clicked.removeAll();
            old->model->taskClaimed.removeAll();
            old->model->taskCompleted.removeAll();
            old->model->taskInProgress->changed.removeAll();
        }
        shown.clear();
        for (const auto& worker : maids) {
            // The figures are placed 60 pixels apart. shown.size() is the index of the figure
            // being placed.
            auto made = place(MaidUI::create(), 100 + 60 * shown.size(), 490);
            made->setup(worker);
            shown.push_back(made);
            everMade.push_back(made);
        }
        // Some at work with the bubble springing, some turned by a click, some posed.
        maids[rebuild % 3]->clearTask();
        // The kind cycles through ids 1–5. In rebuild 7, for example, maid 1 gets kind 3, figure 2
        // is clicked, and figure 0 is posed with showPose(7), which shows pose 3.
        maids[rebuild % 3]->assignTask(kind(1 + rebuild % 5));
        app.clickOn(*shown[(rebuild + 1) % 3]->artwork);
        shown[(rebuild + 2) % 3]->showPose(rebuild);
        app.stepSeconds(PressGate::SEEING_SECONDS);

        auto live = std::count_if(everMade.begin(), everMade.end(), [](const auto& made) { return !made.expired(); });
        // Only the three figures shown now may be alive, and each is expected to hold exactly one
        // play-time listener, so entries from earlier figures must be gone.
        EXPECT_EQ(live, 3) << "after rebuild " << rebuild;
        EXPECT_EQ(EventBus::playTimeChanged.listenerCount(), 3u) << "after rebuild " << rebuild;
    }
}

TEST_F(MaidUITest, AFigureDroppedWhileFollowingItsMaidIsFreedAndTheOthersHearAsBefore)
{
    auto kept = place(MaidUI::create(), 200, 300);
    kept->setup(maid).showPose(0);
    // Two figures follow the same maid, one posed and one walking, before the walking one is
    // dropped.
    figure->setup(maid);
    maid->assignTask(kind(COOKING));
    app.step(2);
    std::weak_ptr<MaidUI> dropped = figure;
    app.stage()->removeChild(figure->artwork);
    figure.reset();
    // Removing the figure from the stage and releasing the last shared pointer frees it, even
    // though the maid's signals were never cleared.
    EXPECT_TRUE(dropped.expired());
    // Each task signal keeps one listener, the one belonging to the kept figure.
    EXPECT_EQ(maid->taskClaimed.listenerCount(), 1u);
    EXPECT_EQ(maid->taskCompleted.listenerCount(), 1u);
    EXPECT_EQ(maid->taskInProgress->changed.listenerCount(), 1u);

    std::vector<std::shared_ptr<MaidUI>> announced;
    EventBus::maidUITaskCompleted.add(Listener([&](const Dynamic& data) { announced.push_back(data.as<MaidUI>()); }));
    setRemainingWork(*maid, 50);
    // Only the kept figure's bubble resizes, and only the kept figure is announced on completion.
    EXPECT_DOUBLE_EQ(kept->taskDecal->artwork->graphics().shapes().at(0).box.width / 2, 25);
    finishTask(*maid);
    EXPECT_EQ(announced, std::vector { kept });
    kept->showPose(0);
    // The kept figure still advances its pose on play-time changes, from 0 to 1.
    EventBus::playTimeChanged.dispatch();
    EXPECT_EQ(kept->poseFrame, 1);
    app.stepSeconds(1);

    // Its entry on the play-time signal goes when the next figure is made.
    auto next = MaidUI::create();
    // Two entries remain, one for the kept figure and one for the new figure.
    EXPECT_EQ(EventBus::playTimeChanged.listenerCount(), 2u);
}

} // namespace
} // namespace maid::test
