/*
 * Checks that LocalDate::fromString reads a full date and time, a date alone or a time alone,
 * filling a missing date with 1970-01-01 and a missing time with midnight, and that toString
 * writes the full form back.
 */
#include "platform/runtime/LocalDate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pf::rt {
namespace {

TEST(LocalDate, ReadsTheFullFormTheDateAloneAndTheTimeAlone)
{
    struct Case {
        const char* text;
        LocalDate expected;
        const char* written;
    };
    const Case cases[] = {
        { "2024-02-29 23:59:58", { 2024, 2, 29, 23, 59, 58 }, "2024-02-29 23:59:58" },
        { "0999-01-01 00:00:00", { 999, 1, 1, 0, 0, 0 }, "0999-01-01 00:00:00" },
        { "2013-06-07", { 2013, 6, 7, 0, 0, 0 }, "2013-06-07 00:00:00" },
        { "08:09:10", { 1970, 1, 1, 8, 9, 10 }, "1970-01-01 08:09:10" },
    };
    for (const auto& c : cases) {
        LocalDate date = LocalDate::fromString(c.text);
        EXPECT_EQ(date, c.expected) << c.text;
        EXPECT_EQ(date.toString(), c.written) << c.text;
    }
}

TEST(LocalDate, RejectsOtherLengthsAndMalformedTextsNamingThem)
{
    // Each text breaks an accepted form by its length, a separator, or a field out of range, such
    // as month 13 or hour 24.
    const char* texts[] = { "", "2013-06-7", "2013-06-07 1:02:03", "2013-06-07T01:02:03", "2013/06/07", "2013-13-01",
        "2013-00-10", "24:00:00", "ab:cd:ef", "2013-06-07 01:02:03 " };
    for (const char* text : texts) {
        try {
            LocalDate::fromString(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            // The message names the rejected text after a fixed prefix.
            EXPECT_EQ(std::string(error.what()), std::string("Invalid date format : ") + text);
        }
    }
}

TEST(LocalDate, NowIsWholeSecondsOfTheLocalTimeAndRoundTrips)
{
    LocalDate now = LocalDate::now();
    EXPECT_GE(now.year, 2020);
    // The round trip holds because now keeps only whole seconds.
    EXPECT_EQ(LocalDate::fromString(now.toString()), now);
}

} // namespace
} // namespace pf::rt
