// A maid row: its layout, the maid's name, wage, efficiency and skills, the colours for
// her own estate, another estate and selection, and the row and Transfer presses.
#include "game/ui/MaidRowUI.h"

#include "game/controller/EventBus.h"
#include "game/dbvos/SkillRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/support/ContentIds.h"
#include "game/ui/PressGate.h"

#include "TableComponentFixture.h"

#include <cmath>

namespace maid::test {
namespace {

using pf::display::TextFormatAlign;

// The row's origin on the stage. The press test adds these offsets to convert row coordinates into
// stage coordinates.
constexpr double MAID_ROW_X = 100;
constexpr double MAID_ROW_Y = 200;

// SetUp starts a game with two bought estates and places a set-up row. It then records each
// clicked payload and each maid sent through EventBus::requestTransferMaidToCurrentEstate, so
// tests can count both.
class MaidRowUITest : public TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        startGame();
        hoy = buyEstate(HOY);
        cardiff = buyEstate(CARDIFF);
        row = place(std::make_shared<MaidRowUI>(), MAID_ROW_X, MAID_ROW_Y);
        row->setup();
        row->clicked.add(Listener([this](const Dynamic& payload) { clicks.push_back(payload.as<MaidRowUI>()); }));
        EventBus::requestTransferMaidToCurrentEstate.add(
            Listener([this](const Dynamic& payload) { transfers.push_back(payload.as<Maid>()); }));
    }

    // Checks the row border's single rounded rectangle (750 × 30, corner ellipse 10, invisible
    // line) with the fill expected for the current estate and selection.
    void expectBackground(uint32_t fill, double fillAlpha) const
    {
        const auto& shapes = row->rowBorder->artwork->graphics().shapes();
        ASSERT_EQ(shapes.size(), 1U); // no shadow
        const auto& background = shapes[0];
        EXPECT_EQ(background.box.x, 0);
        EXPECT_EQ(background.box.y, 0);
        EXPECT_EQ(background.box.width, 750);
        EXPECT_EQ(background.box.height, 30);
        EXPECT_EQ(background.ellipseWidth, 10);
        EXPECT_EQ(background.fill.color, fill);
        EXPECT_DOUBLE_EQ(background.fill.alpha, fillAlpha);
        EXPECT_DOUBLE_EQ(background.line.alpha, 0);
    }

    std::shared_ptr<Estate> hoy;
    std::shared_ptr<Estate> cardiff;
    std::shared_ptr<MaidRowUI> row;
    std::vector<std::shared_ptr<MaidRowUI>> clicks;
    std::vector<std::shared_ptr<Maid>> transfers;
};

TEST_F(MaidRowUITest, SetupLaysOutThePartsWithPlaceholders)
{
    struct Line {
        std::shared_ptr<TextUI> text;
        const char* placeholder;
        TextFormatAlign align;
        double width, x;
    };
    // Positions within the row: the name spans 1–301, the work status 446–646 with its middle at
    // 546, and the wage 649–749, all 28 pixels high at y 1.
    for (const auto& line : { Line { row->nameText, "Maid Name goes here lots of text", TextFormatAlign::Left, 300, 1 },
             Line { row->workStatus, "work status goes here", TextFormatAlign::Center, 200, 446 },
             Line { row->wageText, "$1,234/wk", TextFormatAlign::Center, 100, 649 } }) {
        EXPECT_EQ(line.text->getText(), line.placeholder);
        const auto& format = line.text->text->defaultTextFormat();
        EXPECT_EQ(format.color, 0x000000U) << line.placeholder;
        EXPECT_EQ(format.size, 18) << line.placeholder;
        EXPECT_EQ(format.align, line.align) << line.placeholder;
        EXPECT_EQ(line.text->text->boxWidth(), line.width) << line.placeholder;
        EXPECT_EQ(line.text->text->boxHeight(), 28) << line.placeholder;
        EXPECT_EQ(line.text->artwork->x(), line.x) << line.placeholder;
        EXPECT_EQ(line.text->artwork->y(), 1) << line.placeholder;
    }
    const auto& wageBox = row->wageText->artwork->graphics().shapes();
    ASSERT_EQ(wageBox.size(), 1U);
    EXPECT_EQ(wageBox[0].box.width, 100);
    EXPECT_EQ(wageBox[0].box.height, 28);

    // The stats border starts where the name box ends, at 300. The slider and skill icons are
    // placed inside it, so their positions are relative to that border.
    EXPECT_EQ(row->statsBorder->artwork->x(), 300);
    EXPECT_EQ(row->statsBorder->artwork->y(), 1);
    const auto& statsBox = row->statsBorder->artwork->graphics().shapes();
    ASSERT_EQ(statsBox.size(), 1U);
    EXPECT_EQ(statsBox[0].box.width, 150);
    EXPECT_EQ(statsBox[0].box.height, 28);
    EXPECT_EQ(row->efficiencySlider->artwork->x(), 105);
    EXPECT_EQ(row->efficiencySlider->artwork->y(), 15);
    EXPECT_EQ(row->skillIcons->artwork->x(), 15);
    EXPECT_EQ(row->skillIcons->artwork->y(), 15);
    EXPECT_TRUE(shows(*row->efficiencySlider->background, "img/hiring/efficiency_meter_small.png"));
    EXPECT_TRUE(shows(*row->efficiencySlider->bitmap, "img/icon/slider_position_small.png"));
    // The slider's track is 20 pixels wide, which is the scale of the efficiency check in the next
    // test.
    EXPECT_EQ(row->efficiencySlider->width, 20);

    EXPECT_EQ(row->moveButton->textField->text(), "Transfer");
    EXPECT_TRUE(row->moveButton->isShort);
    EXPECT_DOUBLE_EQ(row->moveButton->get_scale(), 0.5);
    // The Transfer button's x reuses the work status's middle, because the two share one spot and
    // only one is visible at a time.
    EXPECT_EQ(row->moveButton->artwork->x(), 546); // the work status's middle
    // The button's y is the row border's vertical centre rounded to a whole pixel, with halves
    // rounding up.
    EXPECT_EQ(row->moveButton->artwork->y(), std::floor(row->rowBorder->get_verticalCenter() + 0.5));
    expectBackground(0x3D85C6, 0.3);

    const std::vector<std::shared_ptr<pf::display::DisplayObject>> rowOrder { row->rowBorder->artwork,
        row->statsBorder->artwork, row->nameText->artwork, row->wageText->artwork, row->workStatus->artwork,
        row->moveButton->artwork };
    // Back to front: the border first, then the stats box, then the three texts, with the Transfer
    // button in front.
    EXPECT_EQ(row->artwork->children(), rowOrder);
    const std::vector<std::shared_ptr<pf::display::DisplayObject>> statsOrder { row->efficiencySlider->artwork,
        row->skillIcons->artwork };
    EXPECT_EQ(row->statsBorder->artwork->children(), statsOrder);
}

TEST_F(MaidRowUITest, TheMaidsNameWageEfficiencyAndSkillsFillTheRow)
{
    auto maid = hireMaid("Alice Archer", HOY, { skill("Cooking", 1, 3), skill("Service", 1, 2) });
    // The trait and work ethic are set so that the efficiency slider has a known target. The test
    // expects 0.5 of the 20-pixel track, i.e. 10 pixels.
    maid->trait1 = trait("Keen", 0.25);
    maid->workEthic1 = workEthic("Diligent", 0.25);
    row->maid(maid);
    EXPECT_EQ(row->model, maid);
    EXPECT_EQ(row->nameText->getText(), "Alice Archer");
    EXPECT_EQ(row->skillIcons->icons.size(), 2U);
    // The slider moves over time, so its position is read only after the wait.
    app.stepSeconds(1.15);
    EXPECT_DOUBLE_EQ(row->efficiencySlider->position->x(), 0.5 * 20);

    auto unskilled = hireMaid("Beth Baker", HOY);
    unskilled->birthDateInWeeks = 1179500; // with no other term, a wage of 12,345
    // Setting a second maid on the same row replaces the name, wage and skills. With no skills,
    // the icon list ends up empty.
    row->maid(unskilled);
    EXPECT_EQ(row->wageText->getText(), "$12,345 / wk");
    EXPECT_TRUE(row->skillIcons->icons.empty());
}

TEST_F(MaidRowUITest, TheEstateDecidesBetweenWorkStatusAndTransferAndTheColour)
{
    auto maid = hireMaid("Alice Archer", HOY);
    struct Case {
        std::shared_ptr<Estate> estate;
        bool selected;
        bool worksHere;
        uint32_t fill;
        double fillAlpha;
    };
    // At her own estate, an unselected row is white at 0.3 and a selected one is blue and opaque.
    // At another estate the row is always blue, and selection only raises the alpha from 0.3 to 1.
    const Case cases[] = {
        { hoy, false, true, 0xFFFFFF, 0.3 },
        { hoy, true, true, 0x3D85C6, 1 },
        { cardiff, false, false, 0x3D85C6, 0.3 },
        { cardiff, true, false, 0x3D85C6, 1 },
    };
    for (const auto& c : cases) {
        // The same maid is reused while the estate changes, so worksAtEstate must be recomputed on
        // every estate call.
        row->maid(maid).estate(c.estate);
        if (c.selected)
            row->select();
        else
            row->deselect();
        // Labels each failure with the estate's name and the selection state, because all four
        // cases share one loop.
        SCOPED_TRACE(c.estate->getName() + (c.selected ? " selected" : ""));
        EXPECT_EQ(row->worksAtEstate, c.worksHere);
        // Exactly one of the work status and the Transfer button is visible, depending on whether
        // she works at the row's estate.
        EXPECT_EQ(row->workStatus->get_visible(), c.worksHere);
        EXPECT_EQ(row->moveButton->get_visible(), !c.worksHere);
        if (c.worksHere) {
            EXPECT_EQ(row->workStatus->getText(), "works at this estate");
        }
        expectBackground(c.fill, c.fillAlpha);
    }
}

TEST_F(MaidRowUITest, APressOnTheRowReportsItAndTransferAlsoAsksForTheMove)
{
    auto maid = hireMaid("Alice Archer", HOY);
    row->maid(maid).estate(cardiff);

    // The press lands 100 pixels into the row at mid-height, which is on the name text, away from
    // the button.
    app.press(MAID_ROW_X + 100, MAID_ROW_Y + 15);
    app.release(MAID_ROW_X + 100, MAID_ROW_Y + 15);
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0], row);

    // The wait covers PressGate::SEEING_SECONDS so that the Transfer click that follows is
    // counted.
    app.stepSeconds(PressGate::SEEING_SECONDS);
    app.clickOn(*row->moveButton->bitmap);
    // A Transfer click also counts as a row click, but the transfer request is not there yet.
    EXPECT_EQ(clicks.size(), 2U);
    EXPECT_TRUE(transfers.empty());
    // The transfer request arrives only after a further 0.15 seconds.
    app.stepSeconds(0.15);
    ASSERT_EQ(transfers.size(), 1U);
    EXPECT_EQ(transfers[0], maid);
}

} // namespace
} // namespace maid::test
