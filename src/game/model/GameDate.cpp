/*
 * Keeps the game calendar as five counters that advance moves one tick at a time, rolling each
 * counter past its limit back to 1 and counting the next larger one on, then dispatching the
 * signals of the units that rolled. The day, week and month lengths are read once, at
 * construction, from constant-table rows the calendar keeps; the ticks of a day are fixed.
 * serialize and readFrom pass the counters as colon-joined text, and the format methods turn them
 * into labels for screens and save slots.
 */
#include "game/model/GameDate.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "platform/runtime/ValueText.h"

#include <cmath>
#include <stdexcept>

namespace maid {

using pf::rt::formatFloat;
using pf::rt::formatInt;

const std::array<std::string, 12> GameDate::MONTHS { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

namespace {

// A missing row throws here, at construction, because the methods below read value through these
// rows without checking them.
std::shared_ptr<ConstantRow> calendarConstant(int32_t id)
{
    auto row = Main::dataModel().CONSTANT->getRowCast(id);
    if (!row)
        throw std::runtime_error("Cannot make a calendar: the constant table has no row " + formatInt(id) + ".");
    return row;
}

// Counters count on as the saved format's 32-bit integers do, wrapping instead of overflowing.
int32_t wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// Puts a counter beyond its limit back to 1 and counts the next larger unit on. Every
// counter is tested on every tick, so one read out of range rolls at the next tick.
bool rollOver(int32_t& counter, double limit, int32_t& larger)
{
    // The counter is compared as a double against the limit, so a limit of 4 lets counters 1 to 4
    // stand and rolls 5 back to 1.
    if (counter <= limit)
        return false;
    counter = 1;
    larger = wrapped(int64_t { larger } + 1);
    return true;
}

// Months and days below 10 get a leading zero, so that January and November, or day 1
// and day 11, read apart in the save label.
std::string twoDigits(double number) { return (number >= 0 && number < 10 ? "0" : "") + formatFloat(number); }

} // namespace

GameDate::GameDate()
{
    daysPerWeek = calendarConstant(0);
    weeksPerMonth = calendarConstant(2);
    monthsPerYear = calendarConstant(4);
}

// Days of the full weeks before this one, plus the day of the week: with 7 days a week, week 3 day
// 2 gives 2 * 7 + 2 = 16.
int32_t GameDate::getDayOfMonth() const { return pf::rt::truncToInt((week - 1.0) * daysPerWeek->value + day); }

std::string GameDate::toTickDayWeekYear() const
{
    return "T " + formatInt(tick) + ", D " + formatInt(day) + ", W " + formatInt(week) + ", M " + formatInt(month)
        + ", Y " + formatInt(year);
}

std::string GameDate::toShortDate() const
{
    // The year shows as 2000 + year, so year 1 reads 2001; the month and the day of the month are
    // padded, so month 3 reads 03.
    return std::to_string(2000 + int64_t { year }) + "/" + twoDigits(month) + "/"
        + twoDigits((week - 1.0) * daysPerWeek->value + day);
}

std::string GameDate::toDisplayDate() const
{
    // The remainder keeps its sign, so month 13 shows January, while month 0 gives -1 and the name
    // "null".
    int64_t monthIndex = (int64_t { month } - 1) % int64_t { MONTHS.size() };
    std::string monthName = monthIndex < 0 ? "null" : MONTHS[static_cast<size_t>(monthIndex)];
    return std::to_string(int64_t { year } + START_YEAR) + ", " + monthName + ", Week " + formatInt(week) + ", Day "
        + formatInt(day);
}

int32_t GameDate::toWeeks() const
{
    // Each part is rounded to the nearest whole week by floor(x + 0.5), and the month is counted
    // whole rather than as month - 1: with 12 months and 4 weeks, year 1, month 1, week 1 gives 48
    // + 4 + 1 = 53.
    int64_t yearWeeks = pf::rt::truncToInt(std::floor(year * monthsPerYear->value * weeksPerMonth->value + 0.5));
    int64_t monthWeeks = pf::rt::truncToInt(std::floor(month * weeksPerMonth->value + 0.5));
    return wrapped(yearWeeks + monthWeeks + week);
}

void GameDate::readFrom(const std::optional<std::string>& text)
{
    if (!text)
        return;
    // The order matches serialize. "1:2" splits into two parts, a trailing ":" adds an empty last
    // part, and a part that does not parse as a number reads as 0.
    std::array<int32_t*, 5> counters { &year, &month, &week, &day, &tick };
    std::vector<std::string> parts { "" };
    for (char c : *text) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    // Setting every counter to -1 before throwing keeps the counters from mixing the values they
    // held before with the ones read.
    if (parts.size() != counters.size()) {
        for (int32_t* counter : counters)
            *counter = -1;
        throw std::runtime_error("Unexpected string format for Game Date: (" + *text + ")");
    }
    for (size_t i = 0; i < counters.size(); ++i)
        *counters[i] = pf::rt::parseInt(parts[i]).value_or(0);
}

std::string GameDate::serialize() const
{
    return formatInt(year) + ":" + formatInt(month) + ":" + formatInt(week) + ":" + formatInt(day) + ":"
        + formatInt(tick);
}

void GameDate::advance()
{
    // Counters are tested smallest first, so a single tick can cascade: tick 20 becomes 21, rolls
    // back to 1 and moves the day, and that day can in turn roll the week.
    tick = wrapped(int64_t { tick } + 1);
    bool dayRolled = rollOver(tick, TICKS_PER_DAY, day);
    bool weekRolled = rollOver(day, daysPerWeek->value, week);
    bool monthRolled = rollOver(week, weeksPerMonth->value, month);
    bool yearRolled = rollOver(month, monthsPerYear->value, year);

    // The listeners run only after every counter has moved, so each of them sees the final date,
    // in the order day, week, month, year, then changed.
    Dynamic self = shared_from_this();
    if (dayRolled)
        dayChange.dispatch(self);
    if (weekRolled)
        weekChange.dispatch(self);
    if (monthRolled)
        monthChange.dispatch(self);
    if (yearRolled)
        yearChange.dispatch(self);
    changed.dispatch(self);
}

} // namespace maid
