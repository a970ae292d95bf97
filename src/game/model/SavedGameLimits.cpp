/*
 * Checks a freshly read game before it is played. requirePlaceable refuses an estate whose
 * location or type did not resolve, naming the stored id behind the failure. requireInRange checks
 * the calendar, then each hired maid, then each estate's task records, and throws at the first
 * number outside its range. The calendar's bounds come from its own constant rows.
 */
#include "game/model/SavedGameLimits.h"

#include "game/dbvos/ConstantRow.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Task.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace maid {

namespace {

using pf::rt::formatFloat;

// Both bounds are inclusive: a month of 13 with 12 months a year throws, while 12 passes.
void requireWithin(const std::string& what, double value, double lowest, double highest)
{
    // Written so that NaN fails too.
    if (!(value >= lowest && value <= highest))
        throw std::runtime_error(
            what + " is " + formatFloat(value) + ", outside " + formatFloat(lowest) + " to " + formatFloat(highest));
}

// The stored id of the row `key` names, in the words of a message.
std::string describeStoredRow(const Dynamic& record, std::string_view key, std::string_view missing)
{
    const Dynamic& id = record.field(key);
    // A null id gives the missing text, such as "no location"; any other id gives "an unknown
    // location" followed by that id.
    return id.isNull() ? std::string(missing) : "an unknown " + std::string(key) + " " + id.describe();
}

void requireCalendarInRange(const GameDate& date)
{
    requireWithin("The year of the game date", date.year, 1, SavedGameLimits::MAX_YEAR);
    // These upper bounds are read through the calendar's own constant rows, so they follow the
    // constant table.
    requireWithin("The month of the game date", date.month, 1, date.monthsPerYear->value);
    requireWithin("The week of the game date", date.week, 1, date.weeksPerMonth->value);
    requireWithin("The day of the game date", date.day, 1, date.daysPerWeek->value);
    requireWithin("The tick of the game date", date.tick, 1, GameDate::TICKS_PER_DAY);
}

void requireMaidInRange(const Maid& maid)
{
    // The maid's name goes into the message, so the failing maid can be found in the save.
    requireWithin("The birth week of the maid " + maid.name, maid.birthDateInWeeks, 0, SavedGameLimits::MAX_BIRTH_WEEK);
    requireWithin("The work left on the task of the maid " + maid.name, maid.taskInProgress->remaining, 0,
        SavedGameLimits::FULL_TASK_WORK);
}

void requireEstateInRange(const Estate& estate)
{
    // Each task record of the estate must hold between 0 and MAX_UNCLAIMED waiting tasks.
    for (const auto& record : estate.getTasks()->getTaskRecords())
        requireWithin("The count of waiting tasks " + record->getStorageKey() + " of the estate " + estate.getName(),
            record->getUnclaimedTaskCount(), 0, EstateTaskRecord::MAX_UNCLAIMED);
}

} // namespace

void SavedGameLimits::requirePlaceable(const Estate& estate, const Dynamic& record)
{
    if (!estate.getLocation())
        throw std::runtime_error("The estate " + estate.getName() + " cannot be placed: it has "
            + describeStoredRow(record, "location", "no location"));
    if (!estate.getType())
        throw std::runtime_error("The estate " + estate.getName() + " cannot be placed: it has "
            + describeStoredRow(record, "type", "no type"));
}

void SavedGameLimits::requireInRange(const SaveGame& game)
{
    // The calendar is checked first, then the maids in list order, then the estates; the first
    // failure throws and stops the rest.
    requireCalendarInRange(*game.gameDate);
    for (const auto& maid : game.hiredMaids)
        requireMaidInRange(*maid);
    for (const auto& estate : game.estates)
        requireEstateInRange(*estate);
}

} // namespace maid
