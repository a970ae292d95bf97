// The maid page shared by the hiring and personality screens: its controls back to front, each
// in its place and style, the heading the screen gives it, and the page emptied of a maid.
#include "game/ui/MaidPageUI.h"

#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/PressGate.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TableComponentFixture.h"
#include "game/ui/TextUI.h"

#include <cmath>

namespace maid::test {
namespace {

// The heading picture passed to setup; its bitmap's size fixes the picture's offset from the
// centre point that the first test checks.
constexpr const char* FIRST_PICTURE = "img/icon/shield_icon_rose.png";

// The page is built when the fixture is constructed and set up in SetUp with two callbacks that
// only count presses. It is then put on the stage so that clicks can reach its buttons.
class MaidPageUITest : public TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        // The title, position and colour given here reappear as placeholders and styles in the
        // first test's tables.
        page->setup(
            { .firstPicture = FIRST_PICTURE,
                .title = "Agency Name",
                .titleColour = 0xA64D79,
                .position = "Resumé\n#1 of ##",
                .positionWord = "Resumé",
                .pose = 0 },
            [this](const Dynamic&) { ++previousPresses; }, [this](const Dynamic&) { ++nextPresses; });
        app.stage()->addChild(page->artwork);
    }

    std::shared_ptr<MaidPageUI> page = std::make_shared<MaidPageUI>();
    int previousPresses { 0 };
    int nextPresses { 0 };
};

TEST_F(MaidPageUITest, TheControlsStandInTheirPlacesBackToFront)
{
    const auto& children = page->artwork->children();
    // Listed back to front: the buttons lie furthest back, and the heart lies in front of
    // everything else.
    const std::shared_ptr<pf::display::DisplayObject> order[] = { page->previousButton->artwork,
        page->nextButton->artwork, page->avatar->artwork, page->warmthSlider->artwork, page->efficiencySlider->artwork,
        page->headingPicture, page->textTitle->artwork, page->textHired->artwork, page->textName->artwork,
        page->textSalary->artwork, page->textAge->artwork, page->textSkills->artwork, page->textPersonality->artwork,
        page->skillIcons->artwork, page->coreStats->artwork, page->heart->artwork };
    // The assertion stops the loop below from indexing past the children when the counts differ.
    ASSERT_EQ(children.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(children[i], order[i]) << i;

    // The first picture is centred on (224, 82) on whole pixels, rounding halves up.
    const auto first = pf::assets::Assets::getBitmapData(FIRST_PICTURE);
    // Each entry pairs a name for failure messages with an expected position. For the heading
    // picture, a 101-pixel-wide bitmap gives floor(50.5 + 0.5) = 51, so x = 224 − 51 = 173.
    const struct {
        const char* name;
        const pf::display::DisplayObject& object;
        double x, y;
    } placed[] = {
        { "page", *page->artwork, 0, 0 },
        { "previous", *page->previousButton->artwork, 425, 415 },
        { "next", *page->nextButton->artwork, 585, 415 },
        { "figure", *page->avatar->artwork, 145, 170 },
        { "warmth", *page->warmthSlider->artwork, 795, 230 },
        { "efficiency", *page->efficiencySlider->artwork, 795, 280 },
        { "heading picture", *page->headingPicture, 224 - std::floor(first->width() / 2.0 + 0.5),
            82 - std::floor(first->height() / 2.0 + 0.5) },
        { "title", *page->textTitle->artwork, 265, 55 },
        { "position", *page->textHired->artwork, 70, 345 },
        { "name", *page->textName->artwork, 280, 140 },
        { "salary", *page->textSalary->artwork, 240, 202 },
        { "age", *page->textAge->artwork, 576, 202 },
        { "skills", *page->textSkills->artwork, 446, 243 },
        { "personality", *page->textPersonality->artwork, 240, 319 },
        { "skill circles", *page->skillIcons->artwork, 240, 243 },
        { "statistics", *page->coreStats->artwork, 650, 30 },
        { "heart", *page->heart->artwork, 221, 170 },
    };
    for (const auto& [name, object, x, y] : placed) {
        EXPECT_EQ(object.x(), x) << name;
        EXPECT_EQ(object.y(), y) << name;
    }
    EXPECT_TRUE(page->previousButton->isShort && page->nextButton->isShort);

    // Per text: the placeholder shown after setup, the field's box size, and the font size and
    // colour of its default format.
    const struct {
        const char* name;
        const TextUI& text;
        const char* placeholder;
        double width, height, size;
        int32_t colour;
    } styled[] = {
        { "title", *page->textTitle, "Agency Name", 450, 50, 33, 0xA64D79 },
        { "position", *page->textHired, "Resumé\n#1 of ##", 150, 60, 20, 0x111111 },
        { "name", *page->textName, "First-name Family-name", 380, 50, 36, 0xBF9000 },
        { "salary", *page->textSalary, "$### / wk, $##,### / yr", 330, 35, 22, 0x0B5394 },
        { "age", *page->textAge, "## y, # m", 120, 35, 22, 0x136713 },
        { "skills", *page->textSkills, "Skill One, Skill Two, Skill Three, Skill Four, Skill Five", 250, 70, 22,
            0x136713 },
        { "personality", *page->textPersonality, "Personality One, Personality Two", 456, 70, 22, 0x136713 },
    };
    for (const auto& [name, text, placeholder, width, height, size, colour] : styled) {
        EXPECT_EQ(text.text->text(), placeholder) << name;
        EXPECT_EQ(text.text->width(), width) << name;
        EXPECT_EQ(text.text->height(), height) << name;
        EXPECT_EQ(text.text->defaultTextFormat().size, size) << name;
        // The colour is cast so that it compares with the table's int32_t values instead of as an
        // unsigned number.
        EXPECT_EQ(static_cast<int32_t>(text.text->defaultTextFormat().color), colour) << name;
    }
    // Only the four boxed texts carry a border.
    for (const auto& boxed : { page->textSalary, page->textAge, page->textSkills, page->textPersonality })
        EXPECT_FALSE(boxed->artwork->graphics().shapes().empty());
    for (const auto& plain : { page->textTitle, page->textHired, page->textName })
        EXPECT_TRUE(plain->artwork->graphics().shapes().empty());
}

TEST_F(MaidPageUITest, PreviousAndNextActForTheScreen)
{
    // The press counts are cumulative across the two clicks, so after the next button both
    // counters read 1; the previous counter is not reset.
    for (const auto& [button, previous, next] :
        { std::tuple { page->previousButton, 1, 0 }, std::tuple { page->nextButton, 1, 1 } }) {
        app.clickOn(*button->artwork);
        // The wait also covers PressGate::SEEING_SECONDS before the next button in the loop is
        // clicked.
        app.stepSeconds(0.15 + PressGate::SEEING_SECONDS); // a button acts 0.1 s after the press
        EXPECT_EQ(previousPresses, previous);
        EXPECT_EQ(nextPresses, next);
    }
}

TEST_F(MaidPageUITest, ThePageWithoutAMaidEmptiesHerPartAndKeepsTheHeading)
{
    // A heading, a visible figure, a slider value and a position line are set first, so the test
    // can show which of them showNoMaid clears and which it keeps.
    page->showHeading("img/icon/shield_icon_lilly.png", "Lilly");
    page->avatar->artwork->setAlpha(1);
    page->warmthSlider->setValue(0.8);
    page->textHired->setText("Employed\n#1 of 1");
    // Passing std::nullopt for the position line leaves textHired as it was; the second call below
    // passes a string and replaces it.
    page->showNoMaid("No maids employed", std::nullopt);
    EXPECT_EQ(page->textHired->getText(), "Employed\n#1 of 1") << "no position line given keeps it";
    page->showNoMaid("No maids to employ", "Resumé\nunavailable");

    EXPECT_EQ(page->textName->getText(), "No maids to employ");
    EXPECT_EQ(page->textHired->getText(), "Resumé\nunavailable");
    for (const auto& text : { page->textAge, page->textSkills, page->textSalary, page->textPersonality })
        EXPECT_EQ(text->getText(), "");
    EXPECT_TRUE(page->skillIcons->icons.empty());
    EXPECT_EQ(page->avatar->artwork->alpha(), 0);
    // The slider is checked only after time has passed, which lets it move to its new value.
    app.stepSeconds(1.2);
    EXPECT_EQ(page->warmthSlider->position->x(), 0);
    // The heading from showHeading survives both showNoMaid calls, both the title text and its
    // picture.
    EXPECT_EQ(page->textTitle->getText(), "Lilly");
    EXPECT_TRUE(shows(*page->headingPicture, "img/icon/shield_icon_lilly.png"));
}

} // namespace
} // namespace maid::test
