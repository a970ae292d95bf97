// Task particles: a completed task sends a picture of its kind from just above the figure to
// the target along a curve, and the particle goes back to the pool when it lands.
#include "game/ui/TaskParticleConnectorUI.h"

#include "ComponentFixture.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/support/ContentIds.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/MaidUI.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace maid::test {
namespace {

using Artwork = std::shared_ptr<pf::display::DisplayObject>;

// Each test gets a clean event bus, a fresh table model in Main::dbvos and a target at (100, 80),
// which is the point every particle flies to and lands on.
class TaskParticleConnectorUITest : public test::ComponentFixture {
protected:
    void SetUp() override
    {
        // Listeners left by an earlier test are removed here so they cannot react to this test's
        // task completions.
        EventBus::removeAllListeners();
        // maidAtWork looks up ESTATE_TASK rows in this shared model, so it must exist before any
        // maid takes a task.
        Main::dbvos = DBVOsModel::create();
        target->setup("img/icon/cross/cross_blue.png");
        place(target, 100, 80);
        connector = TaskParticleConnectorUI::create();
        // The connector is given the target, so a landed particle sits at the target's position of
        // (100, 80), as the tests check.
        connector->setup(target);
        // Particles are children of the connector's artwork; particles() reads them from there, so
        // this artwork must be on the stage.
        app.stage()->addChild(connector->artwork);
    }

    void TearDown() override
    {
        // The listeners and the model are static, so they are cleared here or the next test would
        // inherit them.
        EventBus::removeAllListeners();
        Main::dbvos.reset();
    }

    // A maid at work, shown by a figure at (x, y).
    std::shared_ptr<Maid> maidAtWork(const std::string& name, double x, double y)
    {
        auto maid = std::make_shared<Maid>();
        maid->name = name;
        OutfitProvider::assignOutfit(*maid);
        addFigure(maid, x, y);
        // The figure is added before the task is assigned, so it is already on the stage when the
        // task later completes.
        maid->assignTask(Main::dbvos->ESTATE_TASK->getRowCast(SERVICE));
        return maid;
    }

    void addFigure(const std::shared_ptr<Maid>& maid, double x, double y)
    {
        auto figure = place(MaidUI::create(), x, y);
        figure->setup(maid);
        figures.push_back(figure);
    }

    static void finishTask(Maid& worker)
    {
        // The test relies on a single workOnTask call finishing a task that has 0.5 remaining.
        worker.taskInProgress->remaining = 0.5;
        worker.workOnTask();
    }

    // Pooled particles stay children and are only hidden: after a reuse the count stays at two and
    // the landed one is invisible.
    const std::vector<Artwork>& particles() const { return connector->artwork->children(); }
    // The back of the pool is the most recently landed particle, and it is the one handed out
    // next.
    Artwork pooledOnTop() const { return connector->recycledParticles.back()->artwork; }

    std::shared_ptr<BitmapUI> target = std::make_shared<BitmapUI>();
    std::shared_ptr<TaskParticleConnectorUI> connector;
    std::vector<std::shared_ptr<MaidUI>> figures;
};

TEST_F(TaskParticleConnectorUITest, AParticleOfTheFinishedKindCurvesFromAboveTheFigureIntoTheTargetAndIsPooled)
{
    // The figure stands at (480, 490) and the particle starts at (480, 430), 60 pixels above it;
    // the figure at (700, 200) below gives (700, 140).
    auto maid = maidAtWork("Alice Archer", 480, 490);
    finishTask(*maid);
    // Assigning a new task straight after completion leaves the picture chosen at completion
    // unchanged.
    maid->assignTask(Main::dbvos->ESTATE_TASK->getRowCast(GARDENING));

    ASSERT_EQ(particles().size(), 1u);
    auto particle = std::dynamic_pointer_cast<pf::display::Sprite>(particles()[0]);
    ASSERT_TRUE(particle);
    auto picture = std::dynamic_pointer_cast<pf::display::Bitmap>(particle->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bitmapData(), pf::assets::Assets::getBitmapData("img/icon/cross/cross_pink.png"));
    EXPECT_TRUE(particle->visible());
    EXPECT_EQ(particle->x(), 480);
    EXPECT_EQ(particle->y(), 430);
    EXPECT_TRUE(connector->recycledParticles.empty());

    // Half way in time y has covered most of its way and x little of its own.
    app.stepSeconds(0.4);
    // After 0.4 s, x must still be above 480 − 0.35·380 = 347, and y below 430 − 0.65·350 = 202.5.
    EXPECT_LT((480 - particle->x()) / (480 - 100), 0.35);
    EXPECT_GT((430 - particle->y()) / (430 - 80), 0.65);

    // 0.85 s in all is enough for the flight to end. The particle is left hidden on the target and
    // pushed onto the pool.
    app.stepSeconds(0.45);
    EXPECT_EQ(particle->x(), 100);
    EXPECT_EQ(particle->y(), 80);
    EXPECT_FALSE(particle->visible());
    ASSERT_EQ(connector->recycledParticles.size(), 1u);
    EXPECT_EQ(pooledOnTop(), particle);
}

TEST_F(TaskParticleConnectorUITest, AParticleIsMadeOnlyWhenAllAreInFlightAndTheLastLandedIsReusedFirst)
{
    auto first = maidAtWork("Alice Archer", 300, 490);
    auto second = maidAtWork("Beth Baker", 600, 490);
    finishTask(*first);
    app.stepSeconds(0.2);
    // The second task finishes 0.2 s after the first, so the first particle lands first and the
    // second is pooled last.
    finishTask(*second);
    ASSERT_EQ(particles().size(), 2u);
    auto landsFirst = particles()[0];
    auto landsLast = particles()[1];
    EXPECT_TRUE(landsFirst->visible());
    EXPECT_TRUE(landsLast->visible());

    app.stepSeconds(1);
    ASSERT_EQ(connector->recycledParticles.size(), 2u);
    // The last particle to land is on top of the pool.
    EXPECT_EQ(pooledOnTop(), landsLast);

    // The new completion takes landsLast from the pool top and moves it to 60 px above the figure
    // at (300, 490). landsFirst stays hidden, and no child is added.
    first->assignTask(Main::dbvos->ESTATE_TASK->getRowCast(GARDENING));
    finishTask(*first);
    EXPECT_EQ(particles().size(), 2u);
    EXPECT_TRUE(landsLast->visible());
    EXPECT_FALSE(landsFirst->visible());
    EXPECT_EQ(landsLast->x(), 300);
    EXPECT_EQ(landsLast->y(), 430);
}

TEST_F(TaskParticleConnectorUITest, TwoCompletionsInOneTickSendTwoParticlesThatBothReturn)
{
    auto first = maidAtWork("Alice Archer", 300, 490);
    auto second = maidAtWork("Beth Baker", 600, 490);
    finishTask(*first);
    // Both completions happen before any frame, so neither particle can reuse the other and two
    // are made.
    finishTask(*second);
    ASSERT_EQ(particles().size(), 2u);
    app.stepSeconds(0.85);
    EXPECT_EQ(connector->recycledParticles.size(), 2u);
}

TEST_F(TaskParticleConnectorUITest, EveryFigureOfTheMaidSendsOneFromWhereItStands)
{
    auto maid = maidAtWork("Alice Archer", 300, 490);
    // Each figure of the maid sends its own particle from 60 pixels above where that figure
    // stands.
    addFigure(maid, 700, 200); // the same maid on another screen
    finishTask(*maid);
    ASSERT_EQ(particles().size(), 2u);
    EXPECT_EQ(particles()[0]->x(), 300);
    EXPECT_EQ(particles()[0]->y(), 430);
    EXPECT_EQ(particles()[1]->x(), 700);
    EXPECT_EQ(particles()[1]->y(), 140);
}

} // namespace
} // namespace maid::test
