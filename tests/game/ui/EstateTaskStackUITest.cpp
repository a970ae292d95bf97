// The task stacks: a pile of the kind's crosses under a trend arrow, copies zooming in from
// the lowest and out from the lowest of those leaving, the arrow showing the net change, and
// every pile ending on exactly its count however quickly updates follow one another.
#include "game/ui/EstateTaskStackUI.h"
#include "game/ui/EstateTasksUI.h"

#include "game/Main.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/model/EstateTasks.h"
#include "game/support/ContentIds.h"
#include "game/ui/ComponentFixture.h"
#include "platform/assets/Assets.h"

#include <cmath>
#include <functional>

namespace maid::test {
namespace {

// Asset row ids of the trend arrows; arrowOf scans ids 51 to 57 to find the one shown.
constexpr int UP_LOW = 54, UP_MEDIUM = 55, UP_HIGH = 56, DOWN_LOW = 51, DOWN_MEDIUM = 52, DOWN_HIGH = 53, BALANCED = 57;

// Fixture loading the tables and building a gardening stack that is set up but not placed on the
// stage.
class EstateTaskStackUITest : public test::ComponentFixture {
protected:
    EstateTaskStackUITest()
    {
        Main::dbvos = DBVOsModel::create();
        stack = makeStack();
    }
    ~EstateTaskStackUITest() override { Main::dbvos.reset(); }

    static std::shared_ptr<EstateTaskRow> kind(int32_t id) { return Main::dbvos->ESTATE_TASK->getRowCast(id); }
    static std::shared_ptr<pf::display::BitmapData> asset(int id)
    {
        return pf::assets::Assets::getBitmapData(Main::getAsset(id)->path);
    }
    static std::shared_ptr<pf::display::BitmapData> crossOf(int32_t id)
    {
        return pf::assets::Assets::getBitmapData(kind(id)->get_cross()->path);
    }

    // The asset row of the arrow the stack shows; 0 for none of the arrows.
    static int arrowOf(const EstateTaskStackUI& stack)
    {
        // The shared_ptr comparison matches only when Assets gives back the same BitmapData object
        // for a path.
        for (int id = DOWN_LOW; id <= BALANCED; ++id) {
            if (stack.indicator->bitmapData() == asset(id))
                return id;
        }
        return 0;
    }

    std::shared_ptr<EstateTaskStackUI> makeStack(int32_t kindId = GARDENING)
    {
        auto made = std::make_shared<EstateTaskStackUI>();
        made->setup(kind(kindId));
        return made;
    }

    // How many copies, from the lowest, are shown whole with the rest hidden; -1 for any
    // other look (a gap, a copy left see-through or enlarged).
    static int pileShown(const EstateTaskStackUI& stack)
    {
        // Counts the visible copies from the bottom, then requires those to be at full alpha and
        // scale 1 and every copy above them hidden; visible, visible, hidden, visible gives -1.
        int shown = 0;
        while (shown < 5 && stack.tasks[static_cast<size_t>(shown)]->get_visible())
            ++shown;
        for (int i = 0; i < 5; ++i) {
            const auto& copy = *stack.tasks[static_cast<size_t>(i)];
            bool whole = copy.artwork->alpha() == 1 && copy.get_scale() == 1;
            if ((i < shown && !whole) || (i >= shown && copy.get_visible()))
                return -1;
        }
        return shown;
    }

    std::shared_ptr<EstateTaskStackUI> stack;
};

TEST_F(EstateTaskStackUITest, AFullPileOfHalfCoveringCopiesUnderABalancedArrow)
{
    ASSERT_EQ(stack->tasks.size(), 5u);
    // 24 by 24 crosses: centres half a picture apart from -12 downwards, the lowest first.
    const double centres[] = { 36, 24, 12, 0, -12 };
    // Copies 0 to 4 rise 12 pixels at a time from y 36, and a later child is drawn in front, so
    // each copy partly covers the one below it.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stack->tasks[i]->artwork->x(), 0) << i;
        EXPECT_EQ(stack->tasks[i]->artwork->y(), centres[i]) << i;
        EXPECT_EQ(stack->tasks[i]->bitmap->bitmapData(), crossOf(GARDENING));
        EXPECT_EQ(stack->artwork->getChildAt(static_cast<int>(i)), stack->tasks[i]->artwork) << "the top copy in front";
    }
    EXPECT_EQ(pileShown(*stack), 5);

    EXPECT_EQ(arrowOf(*stack), BALANCED);
    // The arrow and the kind's cross both sit 56 above the origin, the cross at x 0 and the arrow
    // at -12, and both are added after the copies so they are drawn in front.
    EXPECT_EQ(stack->indicator->x(), -12);
    EXPECT_EQ(stack->indicator->y(), -56);
    EXPECT_EQ(stack->indicatorCross->bitmapData(), crossOf(GARDENING));
    EXPECT_EQ(stack->indicatorCross->x(), 0);
    EXPECT_EQ(stack->indicatorCross->y(), -56);
    EXPECT_EQ(stack->artwork->getChildAt(5), stack->indicatorCross);
    EXPECT_EQ(stack->artwork->getChildAt(6), stack->indicator);
    EXPECT_EQ(stack->getCurrentTaskType(), kind(GARDENING));
}

// The delay each copy's zoom waited, read back from its alpha: a zoom-in runs alpha up by
// the quadratic ease-in k^2, a zoom-out down by the ease-out, leaving (1 - k)^2.
double delayOf(const BaseUI& copy, double elapsed, bool zoomingIn)
{
    double alpha = copy.artwork->alpha();
    // When zooming in, an alpha of 0.25 gives k = 0.5, so the zoom has run half of APPEAR_SECONDS
    // and the delay is the elapsed time less that.
    double k = zoomingIn ? std::sqrt(alpha) : 1 - std::sqrt(alpha);
    return elapsed - k * BaseUI::APPEAR_SECONDS;
}

TEST_F(EstateTaskStackUITest, ZoomsAreStaggeredFromTheLowestChangingCopyAndTheArrowShowsTheNetChange)
{
    struct Case {
        int from, to, arrow;
        std::vector<std::pair<int, double>> zooms; // copy, delay
    };
    // Zoom-ins start at the lowest new copy and zoom-outs 0.10 s after the update at the lowest
    // leaving copy, both 0.02 s apart. A change of 1 or 2 copies shows LOW, 3 or 4 MEDIUM, 5 HIGH;
    // 1 to 5 is +4, so UP_MEDIUM.
    const Case cases[] = {
        { 0, 3, UP_MEDIUM, { { 0, 0 }, { 1, 0.02 }, { 2, 0.04 } } },
        { 5, 2, DOWN_MEDIUM, { { 2, 0.10 }, { 3, 0.12 }, { 4, 0.14 } } },
        { 3, 3, BALANCED, {} },
        { 0, 5, UP_HIGH, { { 0, 0 }, { 1, 0.02 }, { 2, 0.04 }, { 3, 0.06 }, { 4, 0.08 } } },
        { 5, 0, DOWN_HIGH, { { 0, 0.10 }, { 1, 0.12 }, { 2, 0.14 }, { 3, 0.16 }, { 4, 0.18 } } },
        { 0, 1, UP_LOW, { { 0, 0 } } },
        { 0, 2, UP_LOW, { { 0, 0 }, { 1, 0.02 } } },
        { 3, 1, DOWN_LOW, { { 1, 0.10 }, { 2, 0.12 } } },
        { 1, 5, UP_MEDIUM, { { 1, 0 }, { 2, 0.02 }, { 3, 0.04 }, { 4, 0.06 } } },
        { 4, 0, DOWN_MEDIUM, { { 0, 0.10 }, { 1, 0.12 }, { 2, 0.14 }, { 3, 0.16 } } },
    };
    for (const auto& c : cases) {
        stack = makeStack();
        stack->displayTo(c.from);
        // Time is taken just before updateTo, so elapsed covers every frame stepped after the
        // call.
        auto start = app.now();
        stack->updateTo(c.to, kind(GARDENING));
        EXPECT_EQ(arrowOf(*stack), c.arrow) << c.from << " to " << c.to;
        // After 0.25 s even the copy delayed by 0.18 s has started, so each zooming copy has an
        // alpha its delay can be read back from.
        app.stepSeconds(0.25);
        double elapsed = static_cast<double>(app.now() - start) / 1000;
        std::vector<bool> zoomed(5, false);
        for (auto [copy, delay] : c.zooms) {
            zoomed[static_cast<size_t>(copy)] = true;
            EXPECT_NEAR(delayOf(*stack->tasks[static_cast<size_t>(copy)], elapsed, c.to > c.from), delay, 1e-6)
                << c.from << " to " << c.to << ", copy " << copy;
        }
        // Copies outside the zoom list must stay fully opaque: the update leaves unchanged copies
        // alone.
        for (size_t i = 0; i < 5; ++i) {
            if (!zoomed[i]) {
                EXPECT_DOUBLE_EQ(stack->tasks[i]->artwork->alpha(), 1) << c.from << " to " << c.to << ", copy " << i;
            }
        }
        // One more second ends every zoom, and exactly c.to copies show whole.
        app.stepSeconds(1);
        EXPECT_EQ(pileShown(*stack), c.to) << c.from << " to " << c.to;
    }
}

TEST_F(EstateTaskStackUITest, DisplayToShowsTheCountAtOnceAndLeavesTheArrow)
{
    // Going from the full 5 down to 2 sets DOWN_MEDIUM; displayTo then changes the pile and leaves
    // the arrow as it was.
    stack->updateTo(2, kind(GARDENING));
    app.stepSeconds(1);
    stack->displayTo(3);
    EXPECT_EQ(pileShown(*stack), 3);
    EXPECT_EQ(arrowOf(*stack), DOWN_MEDIUM);
}

TEST_F(EstateTaskStackUITest, FlashingAFullPileZoomsTheTopCopyInAgainAtOnce)
{
    // On a full pile, flashTop sets the top copy visible at alpha 0 and scale 2 and zooms it in
    // with no delay, setting the arrow to UP_LOW.
    stack->flashTop();
    const auto& top = *stack->tasks[4];
    EXPECT_TRUE(top.get_visible());
    EXPECT_DOUBLE_EQ(top.artwork->alpha(), 0);
    EXPECT_DOUBLE_EQ(top.get_scale(), 2);
    EXPECT_EQ(arrowOf(*stack), UP_LOW);
    app.step();
    EXPECT_GT(top.artwork->alpha(), 0) << "no delay";
    app.stepSeconds(0.6);
    EXPECT_EQ(pileShown(*stack), 5);
}

TEST_F(EstateTaskStackUITest, AnotherKindRepicturesEveryCopyAndTheCrossByTheArrow)
{
    auto cooking = kind(COOKING);
    // A new kind passed to updateTo repictures all five copies, hidden ones included, and the
    // cross by the arrow, while the arrow keeps its place.
    stack->updateTo(3, cooking);
    EXPECT_EQ(stack->getCurrentTaskType(), cooking);
    for (const auto& copy : stack->tasks)
        EXPECT_EQ(copy->bitmap->bitmapData(), crossOf(COOKING));
    EXPECT_EQ(stack->indicatorCross->bitmapData(), crossOf(COOKING));
    EXPECT_EQ(stack->indicator->x(), -12);
    EXPECT_EQ(stack->indicator->y(), -56);
}

// Updates may come faster than a zoom-out lasts (0.6 s after up to 0.18 s of delay), when
// the player steps through estates or a day loses several tasks; a copy on its way out
// counts as gone, and one shown at once is shown whole.
TEST_F(EstateTaskStackUITest, QuickUpdatesStillEndOnExactlyTheirCount)
{
    struct Step {
        std::function<void(EstateTaskStackUI&)> act;
        double wait;
    };
    // Each case starts from a fresh full stack; every step runs its action and then steps the
    // clock by its wait, so a wait of 0 brings the next action within the same frame.
    auto to = [this](int count) { return [this, count](EstateTaskStackUI& s) { s.updateTo(count, kind(GARDENING)); }; };
    auto flash = [](EstateTaskStackUI& s) { s.flashTop(); };
    auto reset = [](EstateTaskStackUI& s) { s.displayTo(0); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int shown, arrow;
    };
    // In the first case 5 to 2 starts a zoom-out, and 2 to 5 a tenth of a second later shows
    // UP_MEDIUM (+3) because the copies on their way out already count as gone.
    const Case cases[] = {
        { "back up during the zoom-out", { { to(2), 0.1 }, { to(5), 0 } }, 5, UP_MEDIUM },
        { "the same count again", { { to(2), 0.1 }, { to(2), 0 } }, 2, BALANCED },
        { "up from nothing mid zoom-out", { { to(0), 0.3 }, { to(3), 0 } }, 3, UP_MEDIUM },
        { "down during the zoom-in", { { to(0), 1 }, { to(5), 0.1 }, { to(1), 0 } }, 1, DOWN_MEDIUM },
        { "a flash during the zoom-out", { { to(2), 0.1 }, { flash, 0 }, { to(5), 0 } }, 5, BALANCED },
        { "a flash over copies gone", { { to(3), 1 }, { flash, 0 }, { to(5), 0 } }, 5, BALANCED },
        { "emptied during the zoom-out", { { to(2), 0.05 }, { reset, 0 }, { to(4), 0 } }, 4, UP_MEDIUM },
    };
    for (const auto& c : cases) {
        stack = makeStack();
        for (const auto& step : c.steps) {
            step.act(*stack);
            app.stepSeconds(step.wait);
        }
        // The arrow is read right after the last action; the pile only after one more second.
        EXPECT_EQ(arrowOf(*stack), c.arrow) << c.name;
        app.stepSeconds(1);
        EXPECT_EQ(pileShown(*stack), c.shown) << c.name;
    }
}

// Adds a row of stacks, set up in the constructor, to the stack fixture so these tests share its
// arrow and pile helpers.
class EstateTasksUITest : public EstateTaskStackUITest {
protected:
    EstateTasksUITest() { row->setup(); }

    // A model with these waiting counts, in record order (service, cooking, gardening, finance, security).
    static std::shared_ptr<EstateTasks> modelWith(std::initializer_list<int32_t> counts)
    {
        // Counts are given in record order, which differs from the table order the row's stacks
        // start in.
        auto model = EstateTasks::create();
        size_t i = 0;
        for (int32_t count : counts)
            model->getTaskRecords()[i++]->setUnclaimedCount(count);
        return model;
    }

    std::vector<int> shownPiles() const
    {
        std::vector<int> piles;
        for (const auto& s : row->stacks)
            piles.push_back(pileShown(*s));
        return piles;
    }

    std::shared_ptr<EstateTasksUI> row = std::make_shared<EstateTasksUI>();
};

TEST_F(EstateTasksUITest, OneStackPerShownKindInTableOrderSpacedByTheirWidth)
{
    ASSERT_EQ(row->stacks.size(), 5u);
    // The stacks stand in table order, each (width + 8) further right and rounded, and lowered by
    // half a stack's height rounded, with the size read from a fresh stack.
    const int32_t kinds[] = { GARDENING, SERVICE, COOKING, FINANCE, SECURITY };
    auto first = makeStack();
    double width = first->artwork->width();
    double height = first->artwork->height();
    for (size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(row->stacks[j]->getCurrentTaskType(), kind(kinds[j])) << j;
        EXPECT_DOUBLE_EQ(row->stacks[j]->artwork->x(), std::floor((width + 8) * static_cast<double>(j) + 0.5)) << j;
        EXPECT_DOUBLE_EQ(row->stacks[j]->artwork->y(), std::floor(height * 0.5 + 0.5)) << j;
        EXPECT_EQ(row->artwork->getChildAt(static_cast<int>(j)), row->stacks[j]->artwork);
    }
}

TEST_F(EstateTasksUITest, AfterAResetTheStacksGrowToTheRecordsInRecordOrder)
{
    // reset empties every pile; registering then retypes the stacks into record order and grows
    // them from 0, so 2 and 1 show UP_LOW, 5 UP_HIGH and 0 BALANCED.
    row->reset();
    EXPECT_EQ(shownPiles(), (std::vector { 0, 0, 0, 0, 0 }));
    row->register_(modelWith({ 2, 0, 5, 1, 0 }));
    const int32_t kinds[] = { SERVICE, COOKING, GARDENING, FINANCE, SECURITY };
    const int arrows[] = { UP_LOW, BALANCED, UP_HIGH, UP_LOW, BALANCED };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(row->stacks[i]->getCurrentTaskType(), kind(kinds[i])) << i;
        EXPECT_EQ(arrowOf(*row->stacks[i]), arrows[i]) << i;
    }
    app.stepSeconds(1);
    EXPECT_EQ(shownPiles(), (std::vector { 2, 0, 5, 1, 0 }));
}

TEST_F(EstateTasksUITest, TheStacksFollowTheLastModelRegisteredOnly)
{
    auto first = modelWith({ 1, 1, 1, 1, 1 });
    auto second = modelWith({ 3, 0, 0, 0, 2 });
    // Registering a second model detaches the first: its changed and maxUnclaimedTaskReached
    // signals no longer reach the row, while the second's changed signal updates the piles.
    row->register_(first);
    row->register_(second);
    app.stepSeconds(1);
    EXPECT_EQ(shownPiles(), (std::vector { 3, 0, 0, 0, 2 }));

    first->getTaskRecords()[1]->setUnclaimedCount(4);
    first->changed.dispatch(first);
    first->maxUnclaimedTaskReached.dispatch(first->getTaskRecords()[0]);
    app.stepSeconds(1);
    EXPECT_EQ(shownPiles(), (std::vector { 3, 0, 0, 0, 2 }));

    second->getTaskRecords()[1]->setUnclaimedCount(4);
    second->changed.dispatch(second);
    app.stepSeconds(1);
    EXPECT_EQ(shownPiles(), (std::vector { 3, 4, 0, 0, 2 }));
}

TEST_F(EstateTasksUITest, ALostTaskFlashesTheStackOfItsKind)
{
    auto model = modelWith({ 5, 5, 5, 5, 5 });
    row->register_(model);
    app.stepSeconds(1);
    // After register the stacks follow record order, so record 1, cooking, has its stack at index
    // 1.
    auto cooking = model->getTaskRecords()[1];
    ASSERT_EQ(cooking->getTypeId(), COOKING);
    // addTask on cooking with 5 already waiting flashes only stacks[1], whose top copy goes to
    // scale 2 and whose arrow shows UP_LOW, and the pile settles back at 5.
    cooking->addTask();
    const auto& flashed = *row->stacks[1];
    EXPECT_DOUBLE_EQ(flashed.tasks[4]->get_scale(), 2);
    EXPECT_EQ(arrowOf(flashed), UP_LOW);
    for (size_t i : { 0u, 2u, 3u, 4u })
        EXPECT_DOUBLE_EQ(row->stacks[i]->tasks[4]->get_scale(), 1) << i;
    app.stepSeconds(1);
    EXPECT_EQ(shownPiles(), (std::vector { 5, 5, 5, 5, 5 }));
}

TEST_F(EstateTasksUITest, NothingHappensWithoutAModelAndAModelIsNeeded)
{
    // With no model registered, update leaves the five piles full as they were built, while
    // registering null throws runtime_error.
    row->update();
    EXPECT_EQ(shownPiles(), (std::vector { 5, 5, 5, 5, 5 }));
    EXPECT_THROW(row->register_(nullptr), std::runtime_error);
}

} // namespace
} // namespace maid::test
