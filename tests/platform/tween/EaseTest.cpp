#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace pf::tween {
namespace {

TEST(Ease, KnownPointsOfEveryEase)
{
    struct Case {
        const char* name;
        Ease ease;
        double k;
        double expected;
    };
    const Case cases[] = {
        { "Expo.easeOut", Expo::easeOut, 0, 0 },
        { "Expo.easeOut", Expo::easeOut, 0.5, 0.96875 },
        { "Expo.easeOut", Expo::easeOut, 1, 1 },
        { "Quad.easeIn", Quad::easeIn, 0, 0 },
        { "Quad.easeIn", Quad::easeIn, 0.5, 0.25 },
        { "Quad.easeIn", Quad::easeIn, 1, 1 },
        { "Quad.easeOut", Quad::easeOut, 0, 0 },
        { "Quad.easeOut", Quad::easeOut, 0.5, 0.75 },
        { "Quad.easeOut", Quad::easeOut, 1, 1 },
        { "Quad.easeInOut", Quad::easeInOut, 0, 0 },
        { "Quad.easeInOut", Quad::easeInOut, 0.25, 0.125 },
        { "Quad.easeInOut", Quad::easeInOut, 0.5, 0.5 },
        { "Quad.easeInOut", Quad::easeInOut, 0.75, 0.875 },
        { "Quad.easeInOut", Quad::easeInOut, 1, 1 },
        // Amplitude 0.1 swings like 1; period 0.4: the ease-out peaks 25 % past its end at 0.2,
        // the ease-in dips 25 % below its start at 0.8.
        { "Elastic.easeOut", Elastic::easeOut(), 0, 0 },
        { "Elastic.easeOut", Elastic::easeOut(), 0.2, 1.25 },
        { "Elastic.easeOut", Elastic::easeOut(), 0.5, 1 },
        { "Elastic.easeOut", Elastic::easeOut(), 1, 1 },
        { "Elastic.easeIn", Elastic::easeIn(), 0, 0 },
        { "Elastic.easeIn", Elastic::easeIn(), 0.5, 0 },
        { "Elastic.easeIn", Elastic::easeIn(), 0.8, -0.25 },
        { "Elastic.easeIn", Elastic::easeIn(), 1, 1 },
        // A shorter period peaks sooner and higher.
        { "Elastic.easeOut(1, 0.2)", Elastic::easeOut(1, 0.2), 0.1, 1.5 },
        // A larger amplitude shifts the swing so that the curve still meets both ends.
        { "Elastic.easeOut(2, 0.4)", Elastic::easeOut(2, 0.4), 1e-9, 0 },
        { "Elastic.easeIn(2, 0.4)", Elastic::easeIn(2, 0.4), 1 - 1e-9, 1 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.ease(c.k), c.expected, 1e-6) << c.name << " at " << c.k;
}

} // namespace
} // namespace pf::tween
