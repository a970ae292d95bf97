/*
 * Tests of the variations screen, run on the whole game through GameFixture. Each test opens the
 * screen with openWithV and checks one of three things: where the twenty-one figures stand, how
 * they are dressed from row to row and column to column, or that the global keys still work there.
 * maidAt reads the figures in row-major order, COLUMNS per row.
 */
#include "game/screens/VariationsScreen.h"

#include "game/dbvos/HairColourRow.h"
#include "game/dbvos/HairTypeRow.h"
#include "game/dbvos/OutfitColourRow.h"
#include "game/dbvos/OutfitTypeRow.h"
#include "game/model/Maid.h"
#include "game/screens/PauseScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidUI.h"

namespace maid::test {
namespace {

class VariationsScreenTest : public GameFixture {
protected:
    // V, from a screen that passes keys on.
    std::shared_ptr<VariationsScreen> openWithV()
    {
        // Pausing first puts up a screen that passes V on; shown<VariationsScreen>() gives null if
        // V did not bring up this screen.
        EventBus::requestGamePause.dispatch();
        app.pressKey(KEY_V);
        return shown<VariationsScreen>();
    }
    std::shared_ptr<Maid> maidAt(const VariationsScreen& screen, int row, int column) const
    {
        // Row-major index: row 2, column 3 is avatars[2 * COLUMNS + 3]; at() throws if the grid is
        // shorter.
        return screen.avatars.at(static_cast<size_t>(row * VariationsScreen::COLUMNS + column))->model;
    }
};

TEST_F(VariationsScreenTest, TwentyOnePlainMaidsStandInThreeRowsOfSevenUnderTheBackIcon)
{
    auto screen = openWithV();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->avatars.size(), 21u);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
            const auto& figure = screen->avatars[static_cast<size_t>(row * 7 + column)];
            // Figures stand 100 pixels apart from (180, 170), so row 2, column 6 is at (780, 370).
            EXPECT_EQ(figure->artwork->x(), 180 + 100 * column);
            EXPECT_EQ(figure->artwork->y(), 170 + 100 * row);
            EXPECT_EQ(figure->artwork->parent(), screen->artwork.get());
            EXPECT_EQ(figure->model->name, "No name");
            EXPECT_TRUE(figure->model->skills.empty());
            EXPECT_FALSE(figure->model->hasTask());
        }
    }
    // The back icon must be the artwork's last child, so the figures stand under it.
    EXPECT_EQ(screen->artwork->children().back(), screen->backButton->artwork);
    EXPECT_EQ(screen->backgroundColor, 0x207EFF);
}

TEST_F(VariationsScreenTest, EachFigureIsDressedByStepThroughTheChoices)
{
    auto screen = openWithV();
    // Outfit types alternate long and short; the second row starts on the short dress.
    const char* firstDress[] = { "Long Dress", "Short Dress", "Long Dress" };
    const char* firstColour[] = { "Blue", "Red", "Purple" }; // steps 0, 7 and 14 of five colours
    const HairAccessoryEnum firstHairAccessory[]
        = { HairAccessoryEnum::MaidBand, HairAccessoryEnum::MaidRibbon, HairAccessoryEnum::YellowRibbon };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(maidAt(*screen, row, 0)->outfitType->name, firstDress[row]);
        // The second figure of each row wears the other dress, so outfit types alternate along a
        // row as well.
        EXPECT_NE(maidAt(*screen, row, 1)->outfitType->name, firstDress[row]);
        EXPECT_EQ(maidAt(*screen, row, 0)->outfitColour->name, firstColour[row]);
        EXPECT_EQ(maidAt(*screen, row, 0)->hairAccessory, firstHairAccessory[row]);
        for (int column = 0; column < 7; ++column) {
            auto maid = maidAt(*screen, row, column);
            EXPECT_EQ(maid->accessory.has_value(), column == 1 || column == 5) << column; // glasses
            // Undergarment colour depends only on the column, never on the row.
            EXPECT_EQ(maid->undergarmentColour, maidAt(*screen, 0, column)->undergarmentColour) << column;
        }
    }
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        // Rows 1 and 2 share hair type and colour in every column; row 0 differs in hair type.
        EXPECT_EQ(maidAt(*screen, 1, column)->hairType, maidAt(*screen, 2, column)->hairType);
        EXPECT_EQ(maidAt(*screen, 1, column)->hairColour, maidAt(*screen, 2, column)->hairColour);
        EXPECT_NE(maidAt(*screen, 0, column)->hairType, maidAt(*screen, 1, column)->hairType);
    }
    EXPECT_NE(maidAt(*screen, 0, 0)->undergarmentColour, maidAt(*screen, 0, 1)->undergarmentColour);
}

TEST_F(VariationsScreenTest, GlobalKeysActHereAndComingBackShowsTheSameFigures)
{
    auto screen = openWithV();
    auto figures = screen->avatars;
    // Without this wait, the click could land while presses are still held and do nothing.
    waitUntilPressesActOn(*figures[0]->artwork);
    // (180, 170) is the first figure's position, as the first test checks.
    app.click(180, 170); // the first figure turns
    ASSERT_EQ(figures[0]->facing, WalkDirectionEnum::SOUTH);

    app.pressKey(KEY_V); // asks for the screen already shown: nothing changes
    EXPECT_EQ(shownScreen(), screen);

    click(*screen->backButton);
    EXPECT_TRUE(shown<PauseScreen>());
    app.pressKey(KEY_V);
    ASSERT_EQ(shownScreen(), screen);
    // The same figure objects come back, not rebuilt ones, so the turn made earlier is kept.
    EXPECT_EQ(screen->avatars, figures);
    EXPECT_EQ(figures[0]->facing, WalkDirectionEnum::SOUTH);

    // Escape leaves this screen for the pause screen, as the back icon does.
    app.pressKey(KEY_ESCAPE);
    EXPECT_TRUE(shown<PauseScreen>());
}

} // namespace
} // namespace maid::test
