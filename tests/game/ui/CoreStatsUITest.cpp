// The statistics lines: their layout and placeholders, and the texts of love, cash (floored,
// grouped in thousands, negative money included) and housing.
#include "game/ui/CoreStatsUI.h"

#include "TableComponentFixture.h"

namespace maid::test {
namespace {

using pf::display::TextFormatAlign;

// Fixture building a fresh CoreStatsUI for each test without placing it on the stage.
class CoreStatsUITest : public TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        stats = std::make_shared<CoreStatsUI>();
    }

    std::shared_ptr<CoreStatsUI> stats;

    // The texts of the three lines in display order: love, cash, housing.
    std::vector<std::string> lines() const
    {
        return { stats->textLoveTotal->getText(), stats->textCashTotal->getText(), stats->textHousingUsed->getText() };
    }
};

TEST_F(CoreStatsUITest, ThreeRightAlignedLinesEachFollowedByItsIcon)
{
    struct Line {
        std::shared_ptr<TextUI> text;
        uint32_t colour;
        std::shared_ptr<pf::display::Bitmap> icon;
        const char* iconPath;
    };
    // The expected colour and icon for each line, in the same order as the children checked below.
    const Line table[] = {
        { stats->textLoveTotal, 0xB45646, stats->iconLove, "img/icon/heart_icon.png" },
        { stats->textCashTotal, 0x216B26, stats->iconCash, "img/icon/credit-card-green.png" },
        { stats->textHousingUsed, 0x2D2635, stats->iconHousing, "img/icon/home.png" },
    };
    for (int i = 0; i < 3; ++i) {
        const auto& line = table[i];
        EXPECT_EQ(line.text->artwork->x(), 0) << i;
        EXPECT_EQ(line.text->artwork->y(), 35 * i) << i;
        EXPECT_EQ(line.text->text->boxWidth(), 240) << i;
        EXPECT_EQ(line.text->text->boxHeight(), 35) << i;
        const auto& format = line.text->text->defaultTextFormat();
        EXPECT_EQ(format.color, line.colour) << i;
        EXPECT_EQ(format.align, TextFormatAlign::Right) << i;
        EXPECT_EQ(format.size, 22) << i;
        EXPECT_TRUE(shows(*line.icon, line.iconPath)) << i;
        EXPECT_EQ(line.icon->x(), 250) << i;
        EXPECT_EQ(line.icon->y(), 35 * i + 6) << i;
        EXPECT_EQ(line.icon->scaleX(), 1) << i;
        // The three texts come first among the children, at indices 0 to 2, and the icons follow
        // at 3 to 5.
        EXPECT_EQ(stats->artwork->getChildAt(i), line.text->artwork) << i;
        EXPECT_EQ(stats->artwork->getChildAt(3 + i), line.icon) << i;
    }
    EXPECT_EQ(stats->artwork->numChildren(), 6);
}

TEST_F(CoreStatsUITest, PlaceholdersShowUntilTheFirstSetup)
{
    // Before setup each line shows a leading space and a placeholder; the housing placeholder
    // begins with 1.
    EXPECT_EQ(lines(), (std::vector<std::string> { " #", " $##,####", " 1/##" }));
}

TEST_F(CoreStatsUITest, SetupWritesLoveFlooredCashAndHousingAfterOneBlank)
{
    struct Case {
        int32_t love, used, total;
        double cash;
        std::vector<std::string> expected;
    };
    // Cash is floored, not rounded: 0.99 gives $0, -0.5 gives $-1 and -1234567.2 gives
    // $-1,234,568, grouped after the sign. Housing prints used/total as given, even 7/6 or 0/0.
    const Case cases[] = {
        { 5, 3, 4, 1200000.75, { " 5", " $1,200,000", " 3/4" } },
        { 0, 0, 12, 0.99, { " 0", " $0", " 0/12" } },
        { -2, 1, 1, -0.5, { " -2", " $-1", " 1/1" } },
        { 12, 7, 6, -1234567.2, { " 12", " $-1,234,568", " 7/6" } },
        { 1, 0, 0, 999.999, { " 1", " $999", " 0/0" } },
    };
    // One stats object serves every case, so each setup must fully overwrite the texts left by the
    // previous one.
    for (const auto& c : cases) {
        stats->setup(c.love, c.used, c.total, c.cash);
        EXPECT_EQ(lines(), c.expected) << c.cash;
    }
}

} // namespace
} // namespace maid::test
