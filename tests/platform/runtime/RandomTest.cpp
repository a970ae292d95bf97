/*
 * Checks that random() draws from whatever RandomSource is installed, and that SeededRandom's
 * draws stay in [0, 1) yet reach close to both ends.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

namespace pf::rt {
namespace {

class FixedDraw final : public RandomSource {
public:
    double nextFloat() override { return 0.25; }
};

TEST(Random, TheInstalledSourceIsWhatRandomDrawsFrom)
{
    auto fixed = std::make_shared<FixedDraw>();
    // The replaced source is handed back, so reinstalling it at the end keeps later tests on the
    // earlier generator.
    auto replaced = setRandomSource(fixed);
    EXPECT_EQ(random(), 0.25);
    EXPECT_EQ(setRandomSource(replaced), fixed);
}

TEST(Random, TheSeededGeneratorDrawsFromZeroUpToOne)
{
    SeededRandom source;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        double draw = source.nextFloat();
        ASSERT_GE(draw, 0.0);
        ASSERT_LT(draw, 1.0);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

} // namespace
} // namespace pf::rt
