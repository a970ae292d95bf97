/*
 * Tests the estate task controller on a fixture that sets up the clock and then the controller,
 * and that requests ticks one at a time. The tests check the day's share of a monthly number and
 * the monthly numbers that follow from estate type and residents. They also check that tasks come
 * at day changes, that idle maids claim them by skill in hiring order, and that work is done tick
 * by tick. Further cases cover the change and totals signals, and that a broken estate does not
 * stop the others. A running game is made with newGameRunning, while the loaded-game test
 * announces its game through activeGameChanged.
 */
#include "game/controller/EstateTaskController.h"

#include "game/controller/TimeController.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/GameDate.h"
#include "game/support/ContentIds.h"
#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

// Row indexes into the estate type table, as passed to getRowCast; the mansion brings gardening 16
// a month.
constexpr int32_t MANSION = 1;
constexpr int32_t OFFICE = 3; // no gardening, cooking only from its residents

// The clock and the estate task controller set up in start-up order; ticks are requested
// directly (the timer loop has tests of its own).
class EstateTaskControllerTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        clock->setup();
        controller->setup();
    }

    // The game is made, announced on the bus as new, and then normal time is requested, in that
    // order.
    std::shared_ptr<SaveGame> newGameRunning()
    {
        auto game = startGame();
        EventBus::newGameStarted.dispatch(game);
        EventBus::requestNormalTime.dispatch();
        return game;
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            clock->requestAdvance();
    }

    // From the current tick to the next day change, included.
    void untilNextDay() { tick(GameDate::TICKS_PER_DAY + 1 - clock->getDate()->tick); }

    // The order is gardening, cooking, service, finance and security, as every expected list here
    // reads: {1, 10, 8, 3, 0} means 10 cooking tasks a month.
    static std::vector<int32_t> frequencies(const Estate& estate)
    {
        const auto& tasks = *estate.getTasks();
        return { tasks.gardeningTasks->getFrequencyPerMonth(), tasks.cookingTasks->getFrequencyPerMonth(),
            tasks.serviceTasks->getFrequencyPerMonth(), tasks.financeTasks->getFrequencyPerMonth(),
            tasks.securityTasks->getFrequencyPerMonth() };
    }

    std::shared_ptr<TimeController> clock { std::make_shared<TimeController>() };
    std::shared_ptr<EstateTaskController> controller { std::make_shared<EstateTaskController>() };
};

TEST_F(EstateTaskControllerTest, TheDaysShareOfAMonthlyNumber)
{
    struct ShareCase {
        int32_t frequency;
        std::vector<int32_t> tasksByDay; // days 1 to 28
    };
    auto onDays = [](std::initializer_list<std::pair<int32_t, int32_t>> days) {
        std::vector<int32_t> byDay(28, 0);
        for (auto [day, count] : days)
            byDay[static_cast<size_t>(day - 1)] = count;
        return byDay;
    };
    // In a 28-day month, one task falls on day 14, three on days 5, 14 and 24, and seven on every
    // fourth day from day 2; zero gives none.
    const ShareCase cases[] = {
        { 0, onDays({}) },
        { 1, onDays({ { 14, 1 } }) },
        { 3, onDays({ { 5, 1 }, { 14, 1 }, { 24, 1 } }) },
        { 7, onDays({ { 2, 1 }, { 6, 1 }, { 10, 1 }, { 14, 1 }, { 18, 1 }, { 22, 1 }, { 26, 1 } }) },
    };
    for (const auto& c : cases) {
        std::vector<int32_t> byDay;
        for (int32_t day = 1; day <= 28; ++day)
            byDay.push_back(controller->calculateTasksGeneratedPerDayOfMonth(day, c.frequency, 28.0));
        EXPECT_EQ(byDay, c.tasksByDay) << c.frequency;
    }
    // Above one task a day, a day brings one or two. With 42 a month, days 16 and 17 bring one and
    // day 18 brings two, and the running total by day 17 is 25.
    EXPECT_EQ(controller->calculateTasksGeneratedPerDayOfMonth(16, 42, 28.0), 1);
    EXPECT_EQ(controller->calculateTasksGeneratedPerDayOfMonth(17, 42, 28.0), 1);
    EXPECT_EQ(controller->calculateTasksGeneratedPerDayOfMonth(18, 42, 28.0), 2);
    EXPECT_EQ(controller->calculateTaskTotalForDayOfMonth(17, 42, 28.0), 25);
    // Day 0 lies outside the month and yields no tasks.
    EXPECT_EQ(controller->calculateTasksGeneratedPerDayOfMonth(0, 42, 28.0), 0);
    // On the last day the running total equals the monthly number, so rounding loses no task of
    // the month.
    for (int32_t frequency : { 0, 1, 13, 42, 64 })
        EXPECT_EQ(controller->calculateTaskTotalForDayOfMonth(28, frequency, 28.0), frequency);
    // A month of zero days is refused with a runtime_error.
    EXPECT_THROW(controller->calculateTaskTotalForDayOfMonth(3, 7, 0.0), std::runtime_error);
}

TEST_F(EstateTaskControllerTest, MonthlyNumbersGrowWithTheResidents)
{
    startGame();
    auto household = buyEstate(HOY);
    hireMaid("Ann", HOY);
    hireMaid("Bea", HOY);
    // Called directly, with no clock running. Against Hoy's {1, 7, 7, 1, 0} with nobody hired, two
    // residents add 3 cooking, 1 service and 2 finance.
    controller->updateMonthlyTotalsFor(household.get());
    EXPECT_EQ(frequencies(*household), (std::vector<int32_t> { 1, 10, 8, 3, 0 }));

    auto mansion = buyEstate(HARRIS);
    mansion->setEstateType(Main::dbvos->ESTATE_TYPE->getRowCast(MANSION));
    for (const char* name : { "Cat", "Dot", "Eve" })
        hireMaid(name, HARRIS);
    controller->updateMonthlyTotalsFor(mansion.get());
    EXPECT_EQ(frequencies(*mansion), (std::vector<int32_t> { 16, 32, 8, 19, 16 }));

    // A null estate must raise a runtime_error with exactly this text; ADD_FAILURE catches a call
    // that returns instead.
    try {
        controller->updateMonthlyTotalsFor(nullptr);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot update monthly totals on a null estate");
    }
}

TEST_F(EstateTaskControllerTest, WithoutAnActiveGameDaysAndTicksChangeNothing)
{
    auto game = newGameRunning();
    auto estate = buyEstate(HOY);
    // The flag is set by hand and the active game cleared after the game is running. Sixty ticks
    // must then bring no tasks and leave the flag set.
    controller->flagFrequenciesNeedUpdating = true;
    Main::saves->activeGame = nullptr;
    tick(60);
    EXPECT_EQ(estate->getTasks()->totalUnclaimedTasks(), 0);
    EXPECT_TRUE(controller->flagFrequenciesNeedUpdating);
}

TEST_F(EstateTaskControllerTest, AnEstateWithoutMaidsFillsUpAndThenLosesTasks)
{
    newGameRunning();
    auto estate = buyEstate(HOY);
    std::vector<int32_t> lostOnDays;
    // Only overflows of the cooking record are kept, each noted by its day of the month.
    estate->getTasks()->maxUnclaimedTaskReached.add(Listener([&](const Dynamic& record) {
        if (record.as<EstateTaskRecord>() == estate->getTasks()->cookingTasks)
            lostOnDays.push_back(clock->getDate()->getDayOfMonth());
    }));
    tick(20 * 16);
    // Cooking at 7 a month with nobody hired has brought four tasks by day 17, and day 18 brings
    // the fifth. The tasks due on days 22 and 26 then meet the maximum and are signalled instead
    // of kept.
    EXPECT_EQ(estate->getTasks()->cookingTasks->getUnclaimedTaskCount(), 4);
    untilNextDay();
    EXPECT_EQ(clock->getDate()->getDayOfMonth(), 18);
    EXPECT_EQ(estate->getTasks()->cookingTasks->getUnclaimedTaskCount(), 5);
    tick(20 * 9);
    EXPECT_EQ(lostOnDays, (std::vector<int32_t> { 22, 26 }));
    EXPECT_EQ(frequencies(*estate), (std::vector<int32_t> { 1, 7, 7, 1, 0 }));
}

TEST_F(EstateTaskControllerTest, TheFirstDayChangeBringsTheTasksOfDayTwoOnly)
{
    auto game = newGameRunning();
    auto estate = buyEstate(HOY);
    estate->setEstateType(Main::dbvos->ESTATE_TYPE->getRowCast(MANSION)); // gardening 16 a month
    // Nineteen ticks stay within day 1; the twentieth is the first day change.
    tick(19);
    EXPECT_EQ(estate->getTasks()->totalUnclaimedTasks(), 0);
    tick(1);
    const auto& tasks = *estate->getTasks();
    EXPECT_EQ(tasks.gardeningTasks->getUnclaimedTaskCount(), 0); // day 1's task for 16 never comes
    EXPECT_EQ(tasks.serviceTasks->getUnclaimedTaskCount(), 1); // 7 a month
}

TEST_F(EstateTaskControllerTest, IdleMaidsClaimByTheirSkillsInHiringOrder)
{
    newGameRunning();
    auto estate = buyEstate(HOY);
    estate->setEstateType(Main::dbvos->ESTATE_TYPE->getRowCast(OFFICE));
    auto cook = hireMaid("Ann", HOY, { skill("Cooking", 1, COOKING), skill("Gardening", 1, GARDENING) });
    auto firstGardener = hireMaid("Bea", HOY, { skill("Gardening", 1, GARDENING) });
    auto secondGardener = hireMaid("Cat", HOY, { skill("Gardening", 1, GARDENING) });
    const auto& tasks = *estate->getTasks();
    // The office brings no gardening, so these two seeded tasks are the only ones. Of three
    // gardeners, the first two hired take them.
    tasks.gardeningTasks->setUnclaimedCount(2);
    tick(19);
    std::vector<std::string> claims;
    for (const auto& maid : { cook, firstGardener, secondGardener })
        maid->taskClaimed.add(Listener([&](const Dynamic& who) { claims.push_back(who.as<Maid>()->name); }));
    tick(1);
    EXPECT_EQ(claims, (std::vector<std::string> { "Ann", "Bea" }));
    EXPECT_EQ(cook->taskInProgress->type->get_id(), GARDENING); // cooking, 4 a month, brings none on day 2
    EXPECT_FALSE(secondGardener->hasTask());
    // Each worked once in the tick of the claim.
    EXPECT_DOUBLE_EQ(cook->taskInProgress->remaining, 100 - 2.1);
    EXPECT_DOUBLE_EQ(firstGardener->taskInProgress->remaining, 100 - 2.1);
}

TEST_F(EstateTaskControllerTest, AHireAnnouncesTheMonthlyNumbersOnceAtTheNextDay)
{
    newGameRunning();
    auto hoy = buyEstate(HOY);
    auto harris = buyEstate(HARRIS);
    SignalLog log;
    for (const auto& estate : { hoy, harris }) {
        log.attach(estate->getTasks()->changed, estate->getName() + " changed");
        log.attach(estate->getTasks()->monthlyTotalsChanged, estate->getName() + " totals");
    }
    // The hire sets nothing off at once. At the next day change each estate signals a change and
    // then its totals, Hoy before Harris.
    EventBus::hiringChanged.dispatch();
    tick(20);
    EXPECT_EQ(
        log.entries, (std::vector<std::string> { "Hoy changed", "Hoy totals", "Harris changed", "Harris totals" }));
    log.entries.clear();
    // A later day brings changes only, because totals are announced once per hire.
    tick(20);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "Hoy changed", "Harris changed" }));

    Main::saves->activeGame->currentEstate = harris;
    log.entries.clear();
    // The refresh is answered at once, with no tick, and only by the current estate.
    EventBus::requestMonthlyTaskTotalRefresh.dispatch();
    EXPECT_EQ(log.entries, std::vector<std::string> { "Harris totals" });
}

TEST_F(EstateTaskControllerTest, ALoadedGameAnnouncesItsMonthlyNumbers)
{
    auto game = startGame();
    auto estate = buyEstate(HOY);
    // Loading sets the controller's game and raises the flag, so the first day change announces
    // the totals once and clears the flag.
    EventBus::activeGameChanged.dispatch(game);
    EXPECT_EQ(controller->activeGame, game);
    EXPECT_TRUE(controller->flagFrequenciesNeedUpdating);
    EventBus::requestNormalTime.dispatch();
    SignalLog log;
    log.attach(estate->getTasks()->monthlyTotalsChanged, "totals");
    tick(20);
    EXPECT_EQ(log.count("totals"), 1u);
    EXPECT_FALSE(controller->flagFrequenciesNeedUpdating);
}

// Only a damaged record gives such estates; the estates after them still get their day.
TEST_F(EstateTaskControllerTest, ABadEstateDoesNotStopTheOthers)
{
    auto game = newGameRunning();
    auto noType = std::make_shared<Estate>();
    noType->readFrom(pf::rt::Record { { "name", "Ruin" }, { "location", HARRIS } });
    auto noSite = std::make_shared<Estate>();
    noSite->readFrom(pf::rt::Record { { "name", "Nowhere" }, { "type", 12 } });
    // Both broken estates are placed in the list before the sound one is bought; one lacks a type
    // and the other a location.
    game->estates = { noType, noSite };
    auto sound = buyEstate(HOY);
    auto worker = hireMaid("Ann", HOY, { skill("Service", 1, SERVICE) });
    ::testing::internal::CaptureStdout();
    tick(20);
    std::string traced = ::testing::internal::GetCapturedStdout();
    // Hoy still gets its day-2 cooking task and Ann a service task, so the loop went on past both
    // failures.
    EXPECT_EQ(sound->getTasks()->cookingTasks->getUnclaimedTaskCount(), 1);
    EXPECT_TRUE(worker->hasTask());
    EXPECT_NE(traced.find("Ruin"), std::string::npos);
    EXPECT_NE(traced.find("Nowhere"), std::string::npos);
}

// Two estates over four game days: tasks generated each day, claimed by the idle maids that
// can do them, worked off tick by tick and completed, each step with its signals.
TEST_F(EstateTaskControllerTest, ATaskCycleOverSeveralDays)
{
    auto game = newGameRunning();
    auto hoy = buyEstate(HOY);
    auto harris = buyEstate(HARRIS);
    auto cook = hireMaid("Ann", HOY, { skill("Cooking", 1, COOKING), skill("Head Chef", 3, COOKING) });
    auto server = hireMaid("Bea", HOY, { skill("Service", 1, SERVICE) });
    auto accountant = hireMaid("Cat", HARRIS, { skill("Finance", 1.5, FINANCE) });

    SignalLog log;
    for (const auto& maid : { cook, server, accountant }) {
        log.attach(maid->taskClaimed, maid->name + " claimed");
        log.attach(maid->taskCompleted, maid->name + " completed");
    }
    int cookProgress = 0;
    // Ann's task record is watched from before her first claim and across her tasks, so the count
    // adds up over several tasks.
    cook->taskInProgress->changed.add(Listener([&](const Dynamic&) { ++cookProgress; }));
    for (const auto& estate : { hoy, harris })
        log.attach(estate->getTasks()->changed, estate->getName() + " tasks");

    tick(20); // day 2: Hoy (2 residents) cooking 10 and service 8 a month bring one each
    // The claims of a tick are signalled before the day's task changes, and Hoy before Harris.
    EXPECT_EQ(log.entries, (std::vector<std::string> { "Ann claimed", "Bea claimed", "Hoy tasks", "Harris tasks" }));
    EXPECT_EQ(frequencies(*hoy), (std::vector<int32_t> { 1, 10, 8, 3, 0 }));
    // Harris has one resident, who only does finance, so its cooking and service tasks wait
    // unclaimed.
    EXPECT_EQ(frequencies(*harris), (std::vector<int32_t> { 1, 8, 7, 2, 0 }));
    EXPECT_EQ(hoy->getTasks()->totalUnclaimedTasks(), 0);
    EXPECT_EQ(harris->getTasks()->cookingTasks->getUnclaimedTaskCount(), 1);
    EXPECT_EQ(harris->getTasks()->serviceTasks->getUnclaimedTaskCount(), 1);
    EXPECT_FALSE(accountant->hasTask());

    // Ann works 3.1 a tick (two cooking skills): done in 33 ticks, the claim's tick included.
    log.entries.clear();
    tick(31);
    // Thirty-two ticks of work give 99.2 at 3.1 a tick; the 33rd reaches 102.3 and completes the
    // task.
    EXPECT_EQ(cookProgress, 32);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "Hoy tasks", "Harris tasks" })); // day 3 brings nothing
    tick(1);
    EXPECT_EQ(log.entries.back(), "Ann completed");
    EXPECT_EQ(cook->previousTask->type->get_id(), COOKING);
    EXPECT_FALSE(cook->hasTask());

    // Bea (2.1 a tick) finishes on her 48th tick, after day 4 came with nothing for either.
    log.entries.clear();
    // Bea's total is 20 + 31 + 1 + 15, counted from the claim tick: 48 ticks. At 2.1 a tick, 47
    // ticks give 98.7 and 48 give 100.8.
    tick(15);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "Hoy tasks", "Harris tasks", "Bea completed" }));

    // Idle maids wait for the next day change: day 5 brings Hoy a cooking task, day 7 Harris a finance task.
    log.entries.clear();
    untilNextDay();
    EXPECT_EQ(clock->getDate()->getDayOfMonth(), 5);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "Ann claimed", "Hoy tasks", "Harris tasks" }));
    tick(40);
    EXPECT_EQ(log.count("Cat claimed"), 1u);
    EXPECT_EQ(accountant->taskInProgress->type->get_id(), FINANCE);
    EXPECT_EQ(cookProgress, 33 + 33 + 1); // her second cooking task done, a third begun on day 7
}

} // namespace
} // namespace maid::test
