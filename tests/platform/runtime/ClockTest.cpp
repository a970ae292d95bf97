/*
 * Checks that getTimer reads whichever clock setClock installed, that a manual clock can be
 * advanced or set, and that removing it brings back a real clock.
 */
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

namespace pf::rt {
namespace {

TEST(Clock, InstalledClockIsWhatGetTimerReads)
{
    auto manual = std::make_shared<ManualClock>(5);
    setClock(manual);
    EXPECT_EQ(getTimer(), 5);
    manual->advance(42);
    EXPECT_EQ(getTimer(), 47);
    manual->set(1'000'000'000'000);
    EXPECT_EQ(getTimer(), 1'000'000'000'000);

    // setClock hands back the clock it replaced.
    EXPECT_EQ(setClock(nullptr), manual);
    const int64_t real = getTimer();
    EXPECT_GE(real, 0);
    EXPECT_LT(real, 1'000'000'000'000);
    EXPECT_LE(real, getTimer()) << "the real clock never runs backwards";
}

} // namespace
} // namespace pf::rt
