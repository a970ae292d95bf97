// The task generator ring: circles sized by the monthly tasks of their kinds on an orbit 60
// pixels inside their edges, turned a step per place of the estate in the game's list, the
// back circle with the estate type's picture, and the ring following one estate at a time.
#include "game/ui/EstateTaskGeneratorUI.h"

#include "game/Main.h"
#include "game/controller/EstateTaskController.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/MaidProvider.h"
#include "game/support/ContentIds.h"
#include "game/ui/ComponentFixture.h"
#include "platform/assets/Assets.h"

#include <cmath>
#include <numbers>

namespace maid::test {
namespace {

// Fixture resetting the event bus and the global saves, tables and maid provider around each test,
// then setting up a task controller and the ring with an empty active game.
class EstateTaskGeneratorUITest : public test::ComponentFixture {
protected:
    EstateTaskGeneratorUITest()
    {
        // Listeners are removed first so that none left by earlier tests react to dispatches here;
        // the destructor removes them again.
        EventBus::removeAllListeners();
        Main::saves = std::make_shared<Saves>();
        Main::dbvos = DBVOsModel::create();
        Main::maidProvider = std::make_shared<MaidProvider>();
        Main::saves->activeGame = std::make_shared<SaveGame>();
        rules->setup();
        generator->setup();
    }
    ~EstateTaskGeneratorUITest() override
    {
        EventBus::removeAllListeners();
        Main::maidProvider.reset();
        Main::dbvos.reset();
        Main::saves.reset();
    }

    // Builds an estate at a map location; an owned estate is appended to the active game's list,
    // and its place in that list decides how far the ring turns.
    std::shared_ptr<Estate> estateAt(int32_t siteId, bool owned = true)
    {
        auto estate = std::make_shared<Estate>();
        estate->setup(Main::dbvos->MAP_LOCATION->getRowCast(siteId), nullptr);
        if (owned)
            Main::saves->activeGame->estates.push_back(estate);
        return estate;
    }

    // As the estate screen shows an estate: made current, then handed to the ring.
    void show(const std::shared_ptr<Estate>& estate)
    {
        Main::saves->activeGame->currentEstate = estate;
        generator->changeEstate(estate);
    }

    // settle steps 1.3 s, long enough for the tweens these tests check to end.
    void settle() { app.stepSeconds(1.3); }

    // The angle of the circle's position around the ring's centre, in degrees from -180 to 180.
    static double angleOf(const EstateCircleUI& circle)
    {
        return std::atan2(circle.artwork->y(), circle.artwork->x()) * 180 / std::numbers::pi;
    }

    std::shared_ptr<EstateTaskController> rules = std::make_shared<EstateTaskController>();
    std::shared_ptr<EstateTaskGeneratorUI> generator = std::make_shared<EstateTaskGeneratorUI>();
};

TEST_F(EstateTaskGeneratorUITest, BeforeAnyEstateTheBackCircleShowsTheHouseholdPictureWithoutADisc)
{
    // Five kind circles and the back circle, which is the first child and so drawn behind the
    // others.
    ASSERT_EQ(generator->circles.size(), 5u);
    ASSERT_EQ(generator->artwork->numChildren(), 6);
    EXPECT_EQ(generator->artwork->getChildAt(0), generator->backCircle->artwork) << "behind the five";
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(generator->artwork->getChildAt(static_cast<int>(i) + 1), generator->circles[i]->artwork);
        EXPECT_TRUE(generator->circles[i]->artwork->graphics().shapes().empty());
    }
    // Before any estate no circle has a disc, yet the back circle already shows the household
    // picture.
    EXPECT_TRUE(generator->backCircle->artwork->graphics().shapes().empty());
    EXPECT_EQ(generator->backCircle->icon->bitmap->bitmapData(),
        pf::assets::Assets::getBitmapData("img/icon/estate_icon_household.png"));
}

TEST_F(EstateTaskGeneratorUITest, CirclesGrowWithTheMonthlyTasksAndKeepTheirInnerEdgeSixtyOut)
{
    show(estateAt(HOY));
    settle();
    struct Case {
        int32_t tasksPerMonth;
        double radius, orbit;
    };
    // The orbit is always the radius plus 60, so each circle's inner edge stays 60 from the
    // centre: 7 tasks a month give radius 36.63 and orbit 96.63.
    const Case cases[] = { { 1, 20.07, 80.07 }, { 7, 36.63, 96.63 }, { 16, 50.26, 110.26 }, { 28, 63.26, 123.26 },
        { 48, 79.74, 139.74 } };
    const auto& records = generator->currentEstate->getTasks()->getTaskRecords();
    for (const auto& c : cases) {
        // Every record gets the same frequency, so all five circles should match the case.
        for (const auto& record : records)
            record->setFrequency(c.tasksPerMonth);
        // update reads the records again, and settle lets the size and orbit tweens reach their
        // targets.
        generator->update();
        settle();
        for (size_t i = 0; i < 5; ++i) {
            const auto& circle = *generator->circles[i];
            EXPECT_NEAR(circle.tweenSize, c.radius, 0.005) << c.tasksPerMonth;
            // The drawn disc's half-width equals tweenSize, so the drawing follows the tweened
            // radius.
            EXPECT_NEAR(circle.artwork->graphics().shapes().front().box.width / 2, c.radius, 0.005);
            EXPECT_NEAR(circle.tweenRadius, c.orbit, 0.005) << c.tasksPerMonth;
            EXPECT_NEAR(std::hypot(circle.artwork->x(), circle.artwork->y()), c.orbit, 0.005);
            EXPECT_DOUBLE_EQ(circle.artwork->alpha(), 1);
        }
    }
}

TEST_F(EstateTaskGeneratorUITest, EachKindInItsColourAndPictureAroundABlackBackCircle)
{
    show(estateAt(HOY));
    settle();
    struct Kind {
        uint32_t colour;
        const char* picture;
        double radius;
    };
    // The order is service, cooking, gardening, finance; at HOY the first two have the radius of 7
    // tasks a month (36.63) and the others that of 1 (20.07), as in the table above.
    const Kind kinds[]
        = { { 0x9D0758, "img/icon/task_service.png", 36.63 }, { 0xD76C31, "img/icon/task_cooking.png", 36.63 },
              { 0x469E06, "img/icon/task_gardening.png", 20.07 }, { 0x467DBA, "img/icon/task_finance.png", 20.07 } };
    for (size_t i = 0; i < 4; ++i) {
        const auto& circle = *generator->circles[i];
        const auto& disc = circle.artwork->graphics().shapes().front();
        EXPECT_EQ(disc.fill.color, kinds[i].colour) << i;
        EXPECT_DOUBLE_EQ(disc.fill.alpha, 0.8);
        EXPECT_NEAR(circle.tweenSize, kinds[i].radius, 0.005) << i;
        EXPECT_EQ(circle.icon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData(kinds[i].picture)) << i;
    }
    const auto& back = *generator->backCircle;
    // The back circle is a black disc with radius 50 at the ring's centre.
    EXPECT_EQ(back.artwork->graphics().shapes().front().fill.color, 0x000000u);
    EXPECT_DOUBLE_EQ(back.tweenSize, 50);
    EXPECT_EQ(back.artwork->x(), 0);
    EXPECT_EQ(back.artwork->y(), 0);
    EXPECT_EQ(back.icon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData("img/icon/estate_icon_household.png"));

    // Showing another estate swaps the back picture to that estate type's icon at once.
    auto office = estateAt(CARDIFF);
    show(office);
    EXPECT_EQ(back.icon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData(office->getType()->get_icon()->path));
}

TEST_F(EstateTaskGeneratorUITest, AKindWithoutTasksLosesItsDiscAtOnceAndFadesToTheInnerOrbit)
{
    show(estateAt(HOY));
    settle();
    // Security (circle 4) has no tasks at HOY, so it has no disc, is hidden and sits on the inner
    // orbit of 60.
    auto& security = *generator->circles[4];
    EXPECT_TRUE(security.artwork->graphics().shapes().empty());
    EXPECT_FALSE(security.get_visible());
    EXPECT_NEAR(security.tweenRadius, 60, 1e-9);

    auto& gardening = *generator->circles[2];
    // Zeroing gardening's record clears its disc as soon as update runs, while the fade and the
    // shrink to orbit 60 take about half a second.
    generator->currentEstate->getTasks()->getTaskRecords()[2]->setFrequency(0);
    generator->update();
    EXPECT_TRUE(gardening.artwork->graphics().shapes().empty());
    app.stepSeconds(0.25);
    EXPECT_GT(gardening.artwork->alpha(), 0);
    EXPECT_LT(gardening.artwork->alpha(), 1);
    app.stepSeconds(0.3);
    EXPECT_FALSE(gardening.get_visible());
    EXPECT_NEAR(gardening.tweenRadius, 60, 1e-9);
}

TEST_F(EstateTaskGeneratorUITest, TheRingTurnsAStepForEachPlaceOfTheEstateInTheGame)
{
    struct Case {
        const char* name;
        int32_t owned; // estates bought before the one shown
        bool shownOwned;
        double firstAngle;
    };
    // Each place in the game's estate list turns the ring 72 degrees (360 / 5), wrapping after
    // five, so the sixth estate is back at 0; an estate not in the list gives -72.
    const Case cases[] = { { "first estate", 0, true, 0 }, { "second estate", 1, true, 72 },
        { "sixth estate", 5, true, 0 }, { "not the game's", 0, false, -72 } };
    for (const auto& c : cases) {
        Main::saves->activeGame = std::make_shared<SaveGame>();
        for (int32_t i = 0; i < c.owned; ++i)
            estateAt(HARRIS);
        show(estateAt(HOY, c.shownOwned));
        app.stepSeconds(0.6);
        for (size_t i = 0; i < 5; ++i) {
            // Only angles of 360 or more wrap: the second estate's circle 4 gets (72 + 288) mod
            // 360 = 0, while the unowned case's circle 0 stays at -72.
            double expected = std::fmod(c.firstAngle + 72.0 * static_cast<double>(i), 360.0);
            EXPECT_NEAR(generator->circles[i]->tweenAngle, expected, 1e-9) << c.name << ", circle " << i;
        }
        // Position is checked on circle 1 only; in the unowned case it sits at -72 + 72, which is
        // 0.
        EXPECT_NEAR(angleOf(*generator->circles[1]), c.shownOwned ? c.firstAngle + 72 : 0, 1e-9) << c.name;
    }
}

TEST_F(EstateTaskGeneratorUITest, AnglesGlideAsPlainNumbersFromOneEstateToTheNext)
{
    auto first = estateAt(HOY);
    auto second = estateAt(HARRIS);
    show(first);
    settle();
    show(second);
    // Meanwhile circle 0 rises from 0 toward 72, and by 0.6 s circle 4 has come to rest at exactly
    // 0.
    app.stepSeconds(0.2);
    auto& last = *generator->circles[4];
    EXPECT_LT(last.tweenAngle, 288);
    EXPECT_GT(last.tweenAngle, 0);
    EXPECT_LT(last.artwork->x(), 0) << "on its way back round through 216, 144 and 72";
    EXPECT_GT(generator->circles[0]->tweenAngle, 0);
    EXPECT_LT(generator->circles[0]->tweenAngle, 72);
    app.stepSeconds(0.4);
    EXPECT_DOUBLE_EQ(last.tweenAngle, 0);
}

TEST_F(EstateTaskGeneratorUITest, ShowingAnEstateUpdatesTwiceSoEverySpringStartsFortyBelow)
{
    auto estate = estateAt(HOY);
    show(estate);
    // Each update restarts every spring 20 below its size, and showing an estate runs two updates,
    // so a settled back circle at 50 restarts at 10 and circle 0 at 36.63 - 40.
    EXPECT_DOUBLE_EQ(generator->backCircle->tweenSize, -39);
    EXPECT_DOUBLE_EQ(generator->circles[0]->tweenSize, -39);
    settle();
    show(estate);
    EXPECT_DOUBLE_EQ(generator->backCircle->tweenSize, 10);
    EXPECT_NEAR(generator->circles[0]->tweenSize, 36.63 - 40, 0.005);
}

TEST_F(EstateTaskGeneratorUITest, TheRingFollowsTheMonthlyTotalsOfTheEstateShownOnly)
{
    auto first = estateAt(HOY);
    auto second = estateAt(HARRIS);
    show(first);
    show(second);
    settle();
    double before = generator->backCircle->tweenSize;
    // The first estate's signal lost its listener when the second was shown, so only the second
    // estate's dispatch runs one update, taking the back spring 20 lower.
    first->getTasks()->monthlyTotalsChanged.dispatch(first->getTasks());
    EXPECT_DOUBLE_EQ(generator->backCircle->tweenSize, before);
    second->getTasks()->monthlyTotalsChanged.dispatch(second->getTasks());
    EXPECT_DOUBLE_EQ(generator->backCircle->tweenSize, before - 20);
    EXPECT_EQ(first->getTasks()->monthlyTotalsChanged.listenerCount(), 0u);
}

TEST_F(EstateTaskGeneratorUITest, UpdatesNeedAnEstateAndACircleForEveryRecord)
{
    try {
        // update throws when no estate is set.
        generator->update();
        FAIL() << "updated without an estate";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot update EstateTaskGeneratorUI, no estate set.");
    }
    // Without its set-up the ring has no circles for the five records.
    auto bare = std::make_shared<EstateTaskGeneratorUI>();
    auto estate = estateAt(HOY);
    Main::saves->activeGame->currentEstate = estate;
    try {
        // changeEstate runs an update, which needs one circle for each task record; a ring that
        // was never set up has 0 circles for HOY's 5 records.
        bare->changeEstate(estate);
        FAIL() << "updated five records on no circles";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot update EstateTaskGeneratorUI, 5 task records for 0 circles.");
    }
}

} // namespace
} // namespace maid::test
