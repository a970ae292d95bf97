// Key-value texts: the two left-aligned texts, their layout by gap and margin, the placeholder
// texts of a font change, and the rectangles drawn behind them.
#include "game/ui/KeyValueTextUI.h"

#include "game/ui/TableComponentFixture.h"

#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

using pf::display::GraphicsShape;
using pf::display::Rectangle;
using pf::display::TextFormatAlign;

// Each test starts from a pair made by KeyValueTextUI::make() with no setup; the layout test
// builds its own components, one per case, so that the cases stay independent.
class KeyValueTextUITest : public test::TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        pair = KeyValueTextUI::make();
    }

    std::shared_ptr<KeyValueTextUI> pair;

    // Position comes from the text's artwork, but size comes from its text field, so one Rectangle
    // checks both sources of a text's box.
    static void expectBox(const std::shared_ptr<TextUI>& text, Rectangle expected)
    {
        EXPECT_EQ(text->artwork->x(), expected.x);
        EXPECT_EQ(text->artwork->y(), expected.y);
        EXPECT_EQ(text->text->width(), expected.width);
        EXPECT_EQ(text->text->height(), expected.height);
    }
};

TEST_F(KeyValueTextUITest, WithoutSetupBothLeftAlignedTextsLieOverEachOtherAtTheOrigin)
{
    // The key text is added before the value text, so the value lies in front wherever the two
    // overlap.
    ASSERT_EQ(pair->artwork->numChildren(), 2);
    EXPECT_EQ(pair->artwork->getChildAt(0), pair->keyText->artwork);
    EXPECT_EQ(pair->artwork->getChildAt(1), pair->valueText->artwork);
    const double side = pf::display::TextField::DEFAULT_SIDE;
    for (const auto& text : { pair->keyText, pair->valueText }) {
        expectBox(text, { 0, 0, side, side });
        EXPECT_EQ(text->text->defaultTextFormat().align, TextFormatAlign::Left);
        EXPECT_EQ(text->text->defaultTextFormat().color, 0x000000u);
    }
    EXPECT_EQ(pair->spacing, 0);
    EXPECT_EQ(pair->padding, 0);
}

TEST_F(KeyValueTextUITest, SetupLaysTheRectanglesOutByGapAndMarginAndBackgroundFillsThem)
{
    // valueX is keyWidth + 2·padding + spacing + padding. In the first case that is 200 + 10 + 5 +
    // 5 = 220, and wholeWidth is valueX + valueWidth + padding = 220 + 200 + 5 = 425. wholeHeight
    // is height + 2·padding, which gives 45.
    struct Case {
        int spacing, padding;
        double keyWidth, valueWidth, height;
        double valueX, wholeWidth, wholeHeight;
    };
    const Case cases[] = {
        { 5, 5, 200, 200, 35, 220, 425, 45 }, // the character selection screen's
        { 5, 0, 110, 130, 35, 115, 245, 35 }, // the estate screen's
        { 0, 0, 120, 80, 30, 120, 200, 30 }, // right against each other
    };
    for (const Case& c : cases) {
        auto component = KeyValueTextUI::make();
        // setup returns the component, so background can be chained onto it and fills the two
        // rectangles that setup has just sized.
        component->setup(c.spacing, c.padding, c.keyWidth, c.valueWidth, c.height).background(0x336699, 0.5);
        double p = c.padding;
        expectBox(component->keyText, { p, p, c.keyWidth, c.height });
        expectBox(component->valueText, { c.valueX, p, c.valueWidth, c.height });
        EXPECT_EQ(component->spacing, c.spacing);
        EXPECT_EQ(component->padding, c.padding);

        const auto& shapes = component->artwork->graphics().shapes();
        ASSERT_EQ(shapes.size(), 2u);
        // Each rectangle encloses its text with the padding on every side. The value rectangle
        // starts padding before valueX, so the gap between the two rectangles is exactly the
        // spacing: 215 − 210 = 5 in the first case.
        const Rectangle keyRect { 0, 0, c.keyWidth + 2 * p, c.height + 2 * p };
        const Rectangle valueRect { c.valueX - p, 0, c.valueWidth + 2 * p, c.height + 2 * p };
        for (const auto& [shape, box] : { std::pair { shapes[0], keyRect }, std::pair { shapes[1], valueRect } }) {
            EXPECT_EQ(shape.kind, GraphicsShape::Kind::Rect);
            EXPECT_EQ(shape.box.x, box.x) << c.valueX;
            EXPECT_EQ(shape.box.y, box.y);
            EXPECT_EQ(shape.box.width, box.width);
            EXPECT_EQ(shape.box.height, box.height);
            EXPECT_EQ(shape.fill.color, 0x336699u);
            EXPECT_EQ(shape.fill.alpha, 0.5);
        }
        // The component's size is the extent of the two rectangles, not of the texts alone.
        EXPECT_EQ(component->artwork->width(), c.wholeWidth);
        EXPECT_EQ(component->artwork->height(), c.wholeHeight);
    }
}

TEST_F(KeyValueTextUITest, ASecondBackgroundReplacesTheFirstAndIsOpaqueByDefault)
{
    // Two backgrounds in a row still leave only two shapes, so the second call redraws rather than
    // adds. Its omitted alpha means fully opaque.
    pair->setup(5, 5, 200, 200, 35).background(0xFFFFFF, 0.3).background(0x000000);
    const auto& shapes = pair->artwork->graphics().shapes();
    ASSERT_EQ(shapes.size(), 2u);
    for (const auto& shape : shapes) {
        EXPECT_EQ(shape.fill.color, 0x000000u);
        EXPECT_EQ(shape.fill.alpha, 1);
    }
}

TEST_F(KeyValueTextUITest, AFontChangeShowsPlaceholdersUntilTheNextText)
{
    pair->setup(5, 0, 110, 130, 35).text("Income :", "1,200");
    // After a font change, the test expects the placeholders "Key" and "Text" in place of the
    // texts shown before it.
    pair->font(24, 0xFFFFFF);
    EXPECT_EQ(pair->keyText->getText(), "Key");
    EXPECT_EQ(pair->valueText->getText(), "Text");
    pair->text("Expenses :", "300");
    for (const auto& [text, shown] :
        { std::pair { pair->keyText, "Expenses :" }, std::pair { pair->valueText, "300" } }) {
        EXPECT_EQ(text->getText(), shown);
        // This reads textFormat, the format applied to the text now shown, rather than
        // defaultTextFormat, so it checks that the next text call took the new size and colour.
        const auto& format = text->text->textFormat();
        EXPECT_EQ(format.size, 24);
        EXPECT_EQ(format.color, 0xFFFFFFu);
        EXPECT_EQ(format.align, TextFormatAlign::Left);
    }
}

} // namespace
} // namespace maid
