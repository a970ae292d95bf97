/*
 * Checks GameDate, a counter saved as "year:month:week:day:tick" with 20 ticks to a day, 7 days to
 * a week, 4 weeks to a month and 12 months to a year. advance moves every counter before sending
 * the day, week, month and year signals, then changed. Text forms, week totals and lenient reading
 * of saved text are checked against fixed cases. Creating a date needs the data model.
 */
#include "game/model/GameDate.h"

#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

class GameDateTest : public RulesFixture {
protected:
    // Builds a date from saved text in the "year:month:week:day:tick" form.
    std::shared_ptr<GameDate> dateAt(const std::string& saved)
    {
        auto date = std::make_shared<GameDate>();
        date->readFrom(saved);
        return date;
    }

    static void advance(GameDate& date, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            date.advance();
    }

    // Logs every date signal under a short name. The returned log keeps the attached listeners.
    SignalLog watch(GameDate& date)
    {
        SignalLog log;
        log.attach(date.dayChange, "day");
        log.attach(date.weekChange, "week");
        log.attach(date.monthChange, "month");
        log.attach(date.yearChange, "year");
        log.attach(date.changed, "changed");
        return log;
    }
};

TEST_F(GameDateTest, ADayRollsOnTheTwentiethTick)
{
    auto date = std::make_shared<GameDate>();
    SignalLog log;
    log.attach(date->dayChange, "day");
    // A new date starts at tick 1, so 19 ticks reach tick 20 and the 20th rolls the day.
    advance(*date, 19);
    EXPECT_EQ(date->serialize(), "1:1:1:1:20");
    EXPECT_EQ(log.count("day"), 0u);
    advance(*date, 1);
    EXPECT_EQ(date->serialize(), "1:1:1:2:1");
    EXPECT_EQ(log.count("day"), 1u);
}

TEST_F(GameDateTest, YearEndRollsEveryUnitInOrderAfterAllCountersMoved)
{
    auto date = dateAt("1:12:4:7:20");
    std::vector<std::string> seenAtDayChange;
    // This listener reads the date inside the day signal and already sees the new year.
    date->dayChange.add(
        Listener([&](const Dynamic& payload) { seenAtDayChange.push_back(payload.as<GameDate>()->serialize()); }));
    auto log = watch(*date);
    date->advance();
    EXPECT_EQ(date->serialize(), "2:1:1:1:1");
    EXPECT_EQ(log.entries, (std::vector<std::string> { "day", "week", "month", "year", "changed" }));
    for (const auto& payload : log.payloads)
        EXPECT_EQ(payload.as<GameDate>(), date);
    EXPECT_EQ(seenAtDayChange, std::vector<std::string> { "2:1:1:1:1" });
}

TEST_F(GameDateTest, AMonthIs560TicksOf28Days)
{
    auto date = std::make_shared<GameDate>();
    auto log = watch(*date);
    // 20 ticks × 28 days = 560 ticks make one month. changed fires on every tick.
    advance(*date, 560);
    EXPECT_EQ(date->serialize(), "1:2:1:1:1");
    EXPECT_EQ(log.count("day"), 28u);
    EXPECT_EQ(log.count("week"), 4u);
    EXPECT_EQ(log.count("month"), 1u);
    EXPECT_EQ(log.count("changed"), 560u);
}

TEST_F(GameDateTest, WeeksGrowByOneAtEveryWeekRolloverThroughAYear)
{
    auto date = std::make_shared<GameDate>();
    // The cases fit toWeeks = 48 × year + 4 × month + week. For 1:1:1 that is 48 + 4 + 1 = 53.
    int32_t weeks = date->toWeeks();
    EXPECT_EQ(weeks, 53);
    int rollovers = 0;
    date->weekChange.add(Listener([&](const Dynamic&) {
        EXPECT_EQ(date->toWeeks(), ++weeks) << date->serialize();
        ++rollovers;
    }));
    // 6720 ticks = 12 × 560 make one year, with 48 week rollovers, each adding exactly 1.
    advance(*date, 6720);
    EXPECT_EQ(rollovers, 48);
    EXPECT_EQ(date->serialize(), "2:1:1:1:1");
}

TEST_F(GameDateTest, CountersReadOutOfRangeRollAtTheNextTick)
{
    // Day 9 is above 7, so the next tick rolls the week while the tick just moves from 5 to 6.
    // Only week and changed are sent, with no day signal.
    auto date = dateAt("1:1:1:9:5");
    auto log = watch(*date);
    date->advance();
    EXPECT_EQ(date->serialize(), "1:1:2:1:6");
    EXPECT_EQ(log.entries, (std::vector<std::string> { "week", "changed" }));

    // A counter below range isn't corrected; only the tick moves.
    auto below = dateAt("1:0:1:1:1");
    below->advance();
    EXPECT_EQ(below->serialize(), "1:0:1:1:2");
}

TEST_F(GameDateTest, CountersNearTheIntegerLimitWrapInsteadOfOverflowing)
{
    // The year wraps from the largest int32 to the smallest instead of failing.
    auto date = dateAt("2147483647:12:4:7:20");
    date->advance();
    EXPECT_EQ(date->serialize(), "-2147483648:1:1:1:1");
}

struct TextCase {
    const char* saved;
    const char* tickDayWeekYear;
    const char* shortDate;
    const char* displayDate;
    int32_t weeks;
    int32_t dayOfMonth;
};

TEST_F(GameDateTest, TextsOfDates)
{
    // The short date shows 2000 + year with a two-digit month and day of month, where day of month
    // = (week − 1) × 7 + day. The display date shows 2013 + year. Months 0 and −1 show "null",
    // while 13 shows January.
    const TextCase cases[] = {
        { "1:1:1:1:1", "T 1, D 1, W 1, M 1, Y 1", "2001/01/01", "2014, January, Week 1, Day 1", 53, 1 },
        { "1:10:2:3:7", "T 7, D 3, W 2, M 10, Y 1", "2001/10/10", "2014, October, Week 2, Day 3", 90, 10 },
        { "3:12:4:7:20", "T 20, D 7, W 4, M 12, Y 3", "2003/12/28", "2016, December, Week 4, Day 7", 196, 28 },
        { "2:3:2:1:1", "T 1, D 1, W 2, M 3, Y 2", "2002/03/08", "2015, March, Week 2, Day 1", 110, 8 },
        { "1:9:2:2:1", "T 1, D 2, W 2, M 9, Y 1", "2001/09/09", "2014, September, Week 2, Day 2", 86, 9 },
        { "1:11:4:7:1", "T 1, D 7, W 4, M 11, Y 1", "2001/11/28", "2014, November, Week 4, Day 7", 96, 28 },
        { "1:0:1:1:1", "T 1, D 1, W 1, M 0, Y 1", "2001/00/01", "2014, null, Week 1, Day 1", 49, 1 },
        { "1:13:1:1:1", "T 1, D 1, W 1, M 13, Y 1", "2001/13/01", "2014, January, Week 1, Day 1", 101, 1 },
        { "1:-1:1:1:1", "T 1, D 1, W 1, M -1, Y 1", "2001/-1/01", "2014, null, Week 1, Day 1", 45, 1 },
    };
    for (const auto& c : cases) {
        auto date = dateAt(c.saved);
        EXPECT_EQ(date->toTickDayWeekYear(), c.tickDayWeekYear) << c.saved;
        EXPECT_EQ(date->toShortDate(), c.shortDate) << c.saved;
        EXPECT_EQ(date->toDisplayDate(), c.displayDate) << c.saved;
        EXPECT_EQ(date->toWeeks(), c.weeks) << c.saved;
        EXPECT_EQ(date->getDayOfMonth(), c.dayOfMonth) << c.saved;
    }
}

TEST_F(GameDateTest, SavedTextRoundTripsAndReadsLeniently)
{
    auto date = std::make_shared<GameDate>();
    EXPECT_EQ(date->serialize(), "1:1:1:1:1");
    auto copy = dateAt("7:3:2:6:13");
    EXPECT_EQ(copy->serialize(), "7:3:2:6:13");
    // Fields that aren't numbers read as 0. A leading space, a sign, a 0x prefix and trailing text
    // are all accepted.
    EXPECT_EQ(dateAt("a:b:c:d:e")->serialize(), "0:0:0:0:0");
    EXPECT_EQ(dateAt(" 4:-2:0x10:+3:9ticks")->serialize(), "4:-2:16:3:9");
    // An empty optional leaves the date unchanged.
    copy->readFrom(std::nullopt);
    EXPECT_EQ(copy->serialize(), "7:3:2:6:13");
}

TEST_F(GameDateTest, MalformedSavedTextThrowsAndLeavesEveryCounterAtMinusOne)
{
    // Too few fields, an empty string or too many fields throws. Every counter is left at −1.
    for (const char* text : { "1:2:3", "", "1:1:1:1:1:1" }) {
        auto date = std::make_shared<GameDate>();
        try {
            date->readFrom(std::string(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Unexpected string format for Game Date: (" + std::string(text) + ")");
        }
        EXPECT_EQ(date->serialize(), "-1:-1:-1:-1:-1");
    }
}

TEST_F(GameDateTest, NeedsTheDataModel)
{
    // Constructing a date throws once the global data model is gone.
    Main::dbvos.reset();
    EXPECT_THROW(GameDate {}, std::runtime_error);
}

} // namespace
} // namespace maid::test
