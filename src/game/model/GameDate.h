#pragma once

#include "game/core/CoreModel.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace maid {

class ConstantRow;

// The calendar of one game: year, month, week of the month, day of the week and tick of
// the day, each from 1. A day has TICKS_PER_DAY ticks; the other lengths come from the
// constant table. Saved as "year:month:week:day:tick".
class GameDate : public CoreModel, public std::enable_shared_from_this<GameDate> {
public:
    static constexpr int32_t START_YEAR { 2013 };
    static constexpr int32_t TICKS_PER_DAY { 20 };
    static const std::array<std::string, 12> MONTHS;

    // Takes the calendar lengths from Main.dbvos, which must exist.
    GameDate();

    int32_t year { 1 };
    int32_t month { 1 };
    int32_t week { 1 };
    int32_t day { 1 };
    int32_t tick { 1 };
    std::shared_ptr<ConstantRow> monthsPerYear;
    std::shared_ptr<ConstantRow> weeksPerMonth;
    std::shared_ptr<ConstantRow> daysPerWeek;
    // Each dispatched with the calendar, after every counter has moved.
    Signal yearChange;
    Signal monthChange;
    Signal weekChange;
    Signal dayChange;

    std::string toTickDayWeekYear() const;
    // The save slot label's date: 2000 + year, month and day of the month in two digits.
    std::string toShortDate() const;
    // The estate screen's date line, such as "2014, January, Week 1, Day 1".
    std::string toDisplayDate() const;
    int32_t toWeeks() const;

    int32_t getYear() const { return year; }
    int32_t getMonth() const { return month; }
    int32_t getWeek() const { return week; }
    int32_t getDayOfMonth() const;
    int32_t getDay() const { return day; }
    int32_t getTick() const { return tick; }

    // No text changes nothing; a text that is not five parts joined by ":" leaves every
    // counter at -1 and throws.
    void readFrom(const std::optional<std::string>& text);
    std::string serialize() const;

    // One tick on; then the signals of what rolled, day first, and `changed`.
    void advance();
};

} // namespace maid
