/*
 * Drives the estates' tasks from the bus clock. setup subscribes to day changes, ticks, hiring
 * changes and total-refresh requests. On each day change, every estate of the active game has its
 * monthly frequencies recomputed from its type's task sizes and resident count. It then gets the
 * day's share of each record's frequency, and its idle residents claim tasks. On each tick only
 * the residents that already hold a task work on it. The flag decides only whether a day change
 * also announces monthlyTotalsChanged.
 */
#include "game/controller/EstateTaskController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/ConstantRow.h"
#include "game/dbvos/EstateTaskSizeRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/ValueText.h"

#include <cmath>
#include <stdexcept>

namespace maid {

namespace {

// The clock that sent a bus signal, and its calendar.
const GameDate& calendarOf(const Dynamic& clock)
{
    auto timeController = clock.as<TimeController>();
    // Throwing here happens before forEachEstate, so its per-estate guard does not catch it and
    // the error leaves the bus handler.
    if (!timeController || !timeController->getDate())
        throw std::runtime_error("Cannot run the estates' tasks without the game clock's calendar.");
    return *timeController->getDate();
}

// For example, 4 weeks per month times 7 days per week gives 28 days.
double daysInMonthOf(const GameDate& date) { return date.weeksPerMonth->value * date.daysPerWeek->value; }

} // namespace

void EstateTaskController::setup()
{
    // The base setup registers the activeGameChanged listener, so the override above is reached
    // through it.
    ActiveGameController::setup();
    // shared_from_this yields the base type, so it is cast down to bind the derived member
    // functions.
    auto self = std::static_pointer_cast<EstateTaskController>(shared_from_this());
    EventBus::dayChange.add(Listener::method(self, &EstateTaskController::onDayChange));
    EventBus::timeAdvanced.add(Listener::method(self, &EstateTaskController::onTimeAdvanced));
    EventBus::hiringChanged.add(Listener::method(self, &EstateTaskController::onHiringChanged));
    EventBus::requestMonthlyTaskTotalRefresh.add(
        Listener::method(self, &EstateTaskController::onRequestMonthlyTaskTotalRefresh));
}

void EstateTaskController::onActiveGameChanged(const Dynamic& game)
{
    ActiveGameController::onActiveGameChanged(game);
    // Any new game may have other estates and residents, so the next day change also announces the
    // monthly totals.
    flagFrequenciesNeedUpdating = true;
}

void EstateTaskController::onHiringChanged(const Dynamic&) { flagFrequenciesNeedUpdating = true; }

void EstateTaskController::onRequestMonthlyTaskTotalRefresh(const Dynamic&)
{
    auto game = Main::activeGame();
    if (!game)
        throw std::runtime_error("Cannot refresh the monthly task totals, no active game has been set.");
    // currentEstate may be null; updateMonthlyTotalsFor then throws before anything is dispatched.
    forceMonthlyTotalUpdateFor(game->currentEstate.get());
}

void EstateTaskController::forceMonthlyTotalUpdateFor(Estate* estate) const
{
    updateMonthlyTotalsFor(estate);
    // The totals are dispatched only after they are recomputed, so listeners read the new
    // frequencies.
    estate->getTasks()->monthlyTotalsChanged.dispatch(estate->getTasks());
}

void EstateTaskController::updateMonthlyTotalsFor(Estate* estate) const
{
    if (!estate)
        throw std::runtime_error("Cannot update monthly totals on a null estate");
    // Without an estate type that has task sizes there is no base frequency. The throw lets
    // forEachEstate skip just this estate.
    if (!estate->getType() || !estate->getType()->get_taskSizing())
        throw std::runtime_error("Cannot update monthly totals of the estate " + estate->getName()
            + ", it has no estate type with task sizes.");
    const auto& sizes = *estate->getType()->get_taskSizing();
    auto residents = static_cast<int32_t>(estate->getListOfResidentMaids().size());
    const auto& tasks = *estate->getTasks();
    tasks.gardeningTasks->setFrequency(sizes.s1);
    // With 3 residents, cooking adds floor(4.5) = 4 to s2, service adds floor(1.5) = 1 to s3, and
    // finance adds 3 to s4. Gardening and security keep their bare sizes.
    tasks.cookingTasks->setFrequency(sizes.s2 + pf::rt::truncToInt(std::floor(1.5 * residents)));
    tasks.serviceTasks->setFrequency(sizes.s3 + pf::rt::truncToInt(std::floor(0.5 * residents)));
    tasks.financeTasks->setFrequency(sizes.s4 + residents);
    tasks.securityTasks->setFrequency(sizes.s5);
}

int32_t EstateTaskController::calculateTaskTotalForDayOfMonth(
    int32_t dayOfMonth, int32_t frequency, double daysInMonth) const
{
    // The negated comparison also rejects NaN, which would slip past a plain "<= 0" test.
    if (!(daysInMonth > 0))
        throw std::runtime_error(
            "Cannot share out tasks over a month of " + pf::rt::formatFloat(daysInMonth) + " days.");
    // The quotient first: the order fixes how halves round.
    return pf::rt::roundToInt(frequency * (dayOfMonth / daysInMonth));
}

int32_t EstateTaskController::calculateTasksGeneratedPerDayOfMonth(
    int32_t dayOfMonth, int32_t frequency, double daysInMonth) const
{
    int32_t total = calculateTaskTotalForDayOfMonth(dayOfMonth, frequency, daysInMonth);
    // Day 0 has no previous total, so its whole running total is its share.
    if (dayOfMonth == 0)
        return total;
    // Running totals make the daily shares telescope: their sum from day 0 to any day equals that
    // day's total, so rounding neither loses nor doubles a task. With frequency 10 over 28 days,
    // day 4 gives round(1.43) − round(1.07) = 0 and day 5 gives round(1.79) − round(1.43) = 1.
    return total - calculateTaskTotalForDayOfMonth(dayOfMonth - 1, frequency, daysInMonth);
}

void EstateTaskController::checkNewTasksFor(EstateTaskRecord& record, int32_t dayOfMonth, double daysInMonth) const
{
    // The record's frequency has just been set by updateMonthlyTotalsFor in generateTasksFor.
    record.addTasks(calculateTasksGeneratedPerDayOfMonth(dayOfMonth, record.getFrequencyPerMonth(), daysInMonth));
}

void EstateTaskController::generateTasksFor(Estate& estate, const GameDate& date) const
{
    // Frequencies are recomputed every day before sharing, so a hire or a dismissal counts from
    // the next day change on.
    updateMonthlyTotalsFor(&estate);
    int32_t dayOfMonth = date.getDayOfMonth();
    double daysInMonth = daysInMonthOf(date);
    for (const auto& record : estate.getTasks()->getTaskRecords())
        checkNewTasksFor(*record, dayOfMonth, daysInMonth);
}

void EstateTaskController::assignTasksFor(Estate& estate, const GameDate&) const
{
    for (const auto& maid : estate.getListOfResidentMaids()) {
        // A maid keeps her current task, so each idle resident makes at most one claim per day.
        if (maid->hasTask())
            continue;
        // The claim is matched against her skills. When it yields nothing she stays idle until a
        // later day.
        if (auto kind = estate.getTasks()->claimTask(maid->skills))
            maid->assignTask(kind);
    }
}

void EstateTaskController::processTasksFor(Estate& estate, const GameDate&) const
{
    for (const auto& maid : estate.getListOfResidentMaids()) {
        if (maid->hasTask())
            maid->workOnTask();
    }
}

void EstateTaskController::onTimeAdvanced(const Dynamic& clock)
{
    auto game = Main::activeGame();
    // With no active game the tick is ignored, whereas a total-refresh request throws.
    if (!game)
        return;
    // The calendar is fetched once per tick, before any estate, so every estate sees the same
    // date.
    const GameDate& date = calendarOf(clock);
    forEachEstate(*game, [&](Estate& estate) { processTasksFor(estate, date); });
}

void EstateTaskController::onDayChange(const Dynamic& clock)
{
    auto game = Main::activeGame();
    if (!game)
        return;
    const GameDate& date = calendarOf(clock);
    forEachEstate(*game, [&](Estate& estate) {
        // Tasks are generated before assignment, so the day's new tasks can be claimed the same
        // day.
        generateTasksFor(estate, date);
        assignTasksFor(estate, date);
        const auto& tasks = estate.getTasks();
        // changed is dispatched every day for each estate whose pass got this far.
        tasks->changed.dispatch(tasks);
        // The flag is read once per estate, so every estate announces its totals on the same day.
        if (flagFrequenciesNeedUpdating)
            tasks->monthlyTotalsChanged.dispatch(tasks);
    });
    // Cleared only after the loop, so estates skipped by an exception do not stop it. If
    // calendarOf threw, this line is never reached and the flag stays set.
    flagFrequenciesNeedUpdating = false;
}

void EstateTaskController::forEachEstate(SaveGame& game, const std::function<void(Estate&)>& pass) const
{
    // By position over the live list: a listener may buy an estate while the pass runs.
    for (size_t position = 0; position < game.estates.size(); ++position) {
        // The size is re-read on each step, so an estate appended during the pass is also visited
        // in this same pass.
        auto estate = game.estates[position];
        try {
            pass(*estate);
        } catch (const std::exception& error) {
            // Only std::exception is caught. The estate's name and the message are traced, and the
            // loop moves on.
            PF_TRACE("Estate " + estate->getName() + " skipped: " + error.what());
        }
    }
}

} // namespace maid
