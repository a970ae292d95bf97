#include "game/core/ColorMatrix.h"

#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace maid {
namespace {

// The four rows' offsets.
std::vector<double> offsets(const ColorMatrix& m) { return { m.matrix[4], m.matrix[9], m.matrix[14], m.matrix[19] }; }

uint32_t filtered(const ColorMatrix& m, uint32_t argb) { return m.get_filter().filterPixel(argb); }

TEST(ColorMatrix, NewResetAndCopiedMatricesAreSeparateIdentities)
{
    ColorMatrix fresh;
    EXPECT_EQ(fresh.matrix, ColorMatrix::IDENTITY);
    fresh.invert();
    fresh.reset();
    EXPECT_EQ(fresh.matrix, ColorMatrix::IDENTITY);

    std::vector<double> entries(20, 2.0);
    ColorMatrix fromArray(entries);
    ColorMatrix copied(fromArray);
    ColorMatrix cloned = fromArray.clone();
    fromArray.adjustBrightness(5);
    EXPECT_EQ(copied.matrix, entries);
    EXPECT_EQ(cloned.matrix, entries);
    cloned.invert();
    EXPECT_EQ(copied.matrix, entries);
    EXPECT_EQ(ColorMatrix::IDENTITY[0], 1.0);
    EXPECT_EQ(ColorMatrix::IDENTITY[4], 0.0);
}

TEST(ColorMatrix, AdjustmentsApplyAfterWhatWasComposedBefore)
{
    ColorMatrix brightThenInvert;
    brightThenInvert.adjustBrightness(10);
    brightThenInvert.invert();
    EXPECT_EQ(offsets(brightThenInvert), (std::vector<double> { 245, 245, 245, 0 }));

    ColorMatrix invertThenBright;
    invertThenBright.invert();
    invertThenBright.adjustBrightness(10);
    EXPECT_EQ(offsets(invertThenBright), (std::vector<double> { 265, 265, 265, 0 }));

    ColorMatrix perChannel;
    perChannel.adjustBrightness(1, 2, 3);
    EXPECT_EQ(offsets(perChannel), (std::vector<double> { 1, 2, 3, 0 }));
}

TEST(ColorMatrix, NeutralAdjustmentsLeaveTheMatrixUnchanged)
{
    ColorMatrix base;
    base.colorize(0x336699, 0.4);
    for (auto adjust :
        { +[](ColorMatrix& m) { m.concat(ColorMatrix::IDENTITY); }, +[](ColorMatrix& m) { m.adjustContrast(0); },
            +[](ColorMatrix& m) { m.adjustSaturation(1); }, +[](ColorMatrix& m) { m.adjustHue(0); } }) {
        ColorMatrix m = base.clone();
        adjust(m);
        EXPECT_EQ(m.matrix, base.matrix);
    }
    ColorMatrix grey;
    grey.adjustSaturation(0);
    ColorMatrix desaturated;
    desaturated.desaturate();
    for (size_t i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(grey.matrix[i], desaturated.matrix[i]) << i;
}

TEST(ColorMatrix, AdjustmentsActOnPixelsAsTheirNamesSay)
{
    struct Case {
        const char* name;
        void (*adjust)(ColorMatrix&);
        uint32_t in, out;
    };
    const Case cases[] = {
        { "red copied into every colour", [](ColorMatrix& m) { m.setChannels(1, 1, 1, 8); }, 0xFF336699, 0xFF333333 },
        { "red averages red and green", [](ColorMatrix& m) { m.setChannels(3, 2, 4, 8); }, 0xFF206099, 0xFF406099 },
        { "a mask of 0 blacks out", [](ColorMatrix& m) { m.setChannels(0, 2, 4, 8); }, 0xFF336699, 0xFF006699 },
        { "only the four mask bits count", [](ColorMatrix& m) { m.setChannels(17, 2, 4, 8); }, 0xFF336699, 0xFF336699 },
        { "invert", [](ColorMatrix& m) { m.invert(); }, 0x80336699, 0x80CC9966 },
        { "half alpha", [](ColorMatrix& m) { m.setAlpha(0.5); }, 0xFF336699, 0x80336699 },
        { "threshold: dark goes black", [](ColorMatrix& m) { m.threshold(128); }, 0xFF202020, 0xFF000000 },
        { "threshold: light goes white", [](ColorMatrix& m) { m.threshold(128); }, 0xFFA0A0A0, 0xFFFFFFFF },
        { "contrast doubles around 128", [](ColorMatrix& m) { m.adjustContrast(1); }, 0xFF706090, 0xFF6040A0 },
        { "full red tint of white", [](ColorMatrix& m) { m.colorize(0xFF0000); }, 0xFFFFFFFF, 0xFFFF0000 },
        { "hue turned half way round", [](ColorMatrix& m) { m.adjustHue(180); }, 0xFF808080, 0xFF808080 },
    };
    for (const Case& c : cases) {
        ColorMatrix m;
        c.adjust(m);
        EXPECT_EQ(filtered(m, c.in), c.out) << c.name;
    }
}

TEST(ColorMatrix, BlendMovesEveryEntryTowardsTheOther)
{
    ColorMatrix inverted;
    inverted.invert();
    ColorMatrix half;
    half.blend(inverted, 0.5);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(half.matrix[i], (ColorMatrix::IDENTITY[i] + inverted.matrix[i]) / 2) << i;
    ColorMatrix kept;
    kept.blend(inverted, 0);
    EXPECT_EQ(kept.matrix, ColorMatrix::IDENTITY);
    ColorMatrix shortOne(std::vector<double> { 1, 2 });
    shortOne.blend(inverted, 1);
    EXPECT_EQ(shortOne.matrix, inverted.matrix);
}

TEST(ColorMatrix, ShortArraysReadAsZeros)
{
    ColorMatrix m(std::vector<double> { 1, 0, 0, 0, 7 });
    m.concat(ColorMatrix::IDENTITY);
    std::vector<double> expected(20, 0.0);
    expected[0] = 1;
    expected[4] = 7;
    EXPECT_EQ(m.matrix, expected);
}

class CountingRandom : public pf::rt::RandomSource {
public:
    double nextFloat() override
    {
        ++draws;
        return draws % 2 ? 0.75 : 0.25;
    }
    int draws { 0 };
};

TEST(ColorMatrix, RandomizeDrawsTwentyFourTimesWhateverTheAmount)
{
    auto counting = std::make_shared<CountingRandom>();
    auto replaced = pf::rt::setRandomSource(counting);
    ColorMatrix none;
    none.randomize(0);
    EXPECT_EQ(none.matrix, ColorMatrix::IDENTITY);
    EXPECT_EQ(counting->draws, 24);

    ColorMatrix full;
    full.randomize(); // every difference is 0.75 - 0.25
    EXPECT_DOUBLE_EQ(full.matrix[0], 0.5);
    EXPECT_DOUBLE_EQ(full.matrix[1], 0.5);
    EXPECT_DOUBLE_EQ(full.matrix[4], 127.5);
    EXPECT_DOUBLE_EQ(full.matrix[18], 1);
    EXPECT_EQ(counting->draws, 48);
    pf::rt::setRandomSource(replaced);
}

} // namespace
} // namespace maid
