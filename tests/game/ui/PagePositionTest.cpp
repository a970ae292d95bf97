// Paging positions brought back among the entries: one step past either end wraps round.
#include "game/ui/PagePosition.h"

#include <gtest/gtest.h>

#include <limits>

namespace maid {
namespace {

TEST(PagePositionTest, APositionPastEitherEndWrapsRound)
{
    const struct {
        int32_t position, count, wrapped;
    } cases[] = {
        { 0, 3, 0 }, { 2, 3, 2 }, { 3, 3, 0 }, { 4, 3, 1 }, // Next past the last
        { -1, 3, 2 }, { -1, 1, 0 }, // Previous before the first
        { 0, 0, 0 }, { 5, 0, 0 }, { -1, 0, 0 }, // nothing to page through
        { std::numeric_limits<int32_t>::min(), 3, 2 }, // a position stepped round a 32-bit Int
    };
    for (const auto& [position, count, wrapped] : cases)
        EXPECT_EQ(wrapPagePosition(position, count), wrapped) << position << " of " << count;
}

} // namespace
} // namespace maid
