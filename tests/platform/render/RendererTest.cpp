#include "platform/render/Renderer.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace pf::render {
namespace {

using namespace display;

// The packaged body font, registered as the asset library does.
std::string testFontFamily()
{
    static std::string family
        = assets::AssetLibrary(QUENMOOR_ASSET_DIR).loadFont("fonts/alegreya-regular.ttf")->fontName();
    return family;
}

// Columns holding ink darker than the background, in a row band of the picture, leaving
// out the columns `skipped`.
struct Ink {
    int left = -1;
    int right = -1;
};
Ink inkIn(const BitmapData& picture, int top, int bottom, const std::vector<int>& skipped = {})
{
    Ink ink;
    for (int x = 0; x < picture.width(); ++x) {
        if (std::ranges::find(skipped, x) != skipped.end())
            continue;
        for (int y = top; y < bottom; ++y) {
            if ((picture.getPixel(x, y) & 0xFF) < 0x80) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

class Rendering : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(200, 100);
    BitmapData picture { 200, 100, true, 0 };
    Renderer renderer;

    void render(uint32_t background = 0xFFFFFF) { renderer.renderStage(*stage, picture, background); }
};

TEST_F(Rendering, SolidFillsAndBitmapsLandOnExactPixels)
{
    auto panel = std::make_shared<Sprite>();
    panel->graphics().beginFill(0x336699);
    panel->graphics().drawRect(10, 10, 20, 10);
    stage->addChild(panel);

    auto tile = std::make_shared<BitmapData>(2, 2, true, 0xFFFF0000);
    tile->setPixel32(1, 1, 0x00000000);
    auto bitmap = std::make_shared<Bitmap>(tile);
    bitmap->setX(50);
    bitmap->setY(5);
    stage->addChild(bitmap);

    auto half = std::make_shared<Shape>();
    half->graphics().beginFill(0x000000);
    half->graphics().drawRect(100, 0, 10, 10);
    half->setAlpha(0.5);
    stage->addChild(half);

    render();
    EXPECT_EQ(picture.getPixel32(0, 0), 0xFFFFFFFFu); // background
    EXPECT_EQ(picture.getPixel32(10, 10), 0xFF336699u);
    EXPECT_EQ(picture.getPixel32(29, 19), 0xFF336699u);
    EXPECT_EQ(picture.getPixel32(30, 19), 0xFFFFFFFFu);
    EXPECT_EQ(picture.getPixel32(9, 10), 0xFFFFFFFFu);
    EXPECT_EQ(picture.getPixel32(50, 5), 0xFFFF0000u);
    EXPECT_EQ(picture.getPixel32(51, 6), 0xFFFFFFFFu); // the picture's hole shows the background
    EXPECT_EQ(picture.getPixel32(52, 5), 0xFFFFFFFFu);
    EXPECT_NEAR(double(picture.getPixel(105, 5) & 0xFF), 127.5, 1.5);

    half->setVisible(false);
    render();
    EXPECT_EQ(picture.getPixel32(105, 5), 0xFFFFFFFFu);
}

TEST_F(Rendering, ScaledBitmapsSmoothOnlyWhenAsked)
{
    auto checker = std::make_shared<BitmapData>(2, 1, true, 0xFF000000);
    checker->setPixel32(1, 0, 0xFFFFFFFF);
    auto sharp = std::make_shared<Bitmap>(checker, false);
    sharp->setScaleX(10);
    sharp->setScaleY(10);
    stage->addChild(sharp);
    render();
    EXPECT_EQ(picture.getPixel(9, 5), 0x000000u); // hard edge between the two pixels
    EXPECT_EQ(picture.getPixel(10, 5), 0xFFFFFFu);

    sharp->setSmoothing(true);
    render();
    uint32_t blended = picture.getPixel(9, 5) & 0xFF;
    EXPECT_GT(blended, 0x10u);
    EXPECT_LT(blended, 0xF0u);
}

TEST_F(Rendering, BitmapFillsTileFromTheDrawingsOrigin)
{
    auto tile = std::make_shared<BitmapData>(2, 2, true, 0xFF0000FF);
    tile->setPixel32(0, 0, 0xFF00FF00);
    auto panel = std::make_shared<Sprite>();
    panel->graphics().beginBitmapFill(tile);
    panel->graphics().drawRect(0, 0, 8, 8);
    panel->setX(20);
    panel->setY(20);
    stage->addChild(panel);
    render();
    EXPECT_EQ(picture.getPixel(20, 20), 0x00FF00u);
    EXPECT_EQ(picture.getPixel(24, 26), 0x00FF00u);
    EXPECT_EQ(picture.getPixel(25, 26), 0x0000FFu);
    EXPECT_EQ(picture.getPixel(28, 28), 0xFFFFFFu);
}

TEST_F(Rendering, RoundedAndOutlinedShapesAreAntiAliased)
{
    auto circle = std::make_shared<Sprite>();
    circle->graphics().beginFill(0x000000);
    circle->graphics().drawCircle(50, 50, 20);
    circle->graphics().endFill();
    circle->graphics().lineStyle(2, 0x000000);
    circle->graphics().drawRoundRect(100, 30, 60, 40, 30);
    stage->addChild(circle);
    render();
    EXPECT_EQ(picture.getPixel(50, 50), 0x000000u);
    EXPECT_EQ(picture.getPixel(50, 75), 0xFFFFFFu);
    // Some edge pixel of the circle is neither black nor white.
    bool partial = false;
    for (int x = 30; x < 50; ++x) {
        uint32_t blue = picture.getPixel(x, 40) & 0xFF;
        partial = partial || (blue > 0x10 && blue < 0xF0);
    }
    EXPECT_TRUE(partial);
    EXPECT_EQ(picture.getPixel(130, 50), 0xFFFFFFu); // an outline only: the inside stays clear
    EXPECT_EQ(picture.getPixel(130, 30), 0x000000u);
    EXPECT_EQ(picture.getPixel(101, 31), 0xFFFFFFu); // the corner is cut round
}

TEST_F(Rendering, KeptPicturesMatchFreshDrawingAndFollowChanges)
{
    auto tile = std::make_shared<BitmapData>(2, 2, true, 0xFF0000FF);
    auto panel = std::make_shared<Sprite>();
    panel->graphics().beginBitmapFill(tile);
    panel->graphics().lineStyle(2, 0xC03666);
    panel->graphics().drawRoundRect(0, 0, 60, 40, 20);
    panel->setX(10.25);
    panel->setY(10);
    stage->addChild(panel);

    render();
    BitmapData fresh = picture;
    render(); // from the kept picture
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(picture.getPixel32(x, y), fresh.getPixel32(x, y)) << x << "," << y;

    panel->setX(11.25); // a whole pixel further: the same picture, one pixel on
    render();
    for (int y = 0; y < 100; ++y)
        for (int x = 1; x < 200; ++x)
            ASSERT_EQ(picture.getPixel32(x, y), fresh.getPixel32(x - 1, y)) << x << "," << y;

    tile->fillRect(tile->rect(), 0xFF00FF00); // the tile's own pixels change
    render();
    EXPECT_EQ(picture.getPixel(40, 30), 0x00FF00u);
    panel->graphics().clear();
    render();
    EXPECT_EQ(picture.getPixel(40, 30), 0xFFFFFFu);
}

class TextLayout : public Rendering {
protected:
    std::shared_ptr<TextField> field = std::make_shared<TextField>();

    void SetUp() override
    {
        TextFormat format;
        format.font = testFontFamily();
        format.size = 16;
        field->setDefaultTextFormat(format);
        field->setWidth(200);
        field->setHeight(100);
        stage->addChild(field);
    }
    void align(TextFormatAlign alignment)
    {
        TextFormat format = field->defaultTextFormat();
        format.align = alignment;
        field->setDefaultTextFormat(format);
        field->setTextFormat(format);
    }
};

TEST_F(TextLayout, WrapsWithinTheBoxOnlyWhenAsked)
{
    field->setText("one two three four five six seven eight nine ten");
    auto unwrapped = renderer.textPainter().measure(*field);
    EXPECT_EQ(unwrapped.lines, 1);
    field->setWordWrap(true);
    auto wrapped = renderer.textPainter().measure(*field);
    EXPECT_GE(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, 196);
    EXPECT_GT(wrapped.height, unwrapped.height);
}

TEST_F(TextLayout, AnInputFieldKeepsItsTextOnOneLineEvenWithWrappingOnOrLineBreaksInIt)
{
    field->setWordWrap(true);
    for (const char* text : { "one two three four five six seven eight nine ten", "one\ntwo\u2028three\u2029four" }) {
        SCOPED_TRACE(text);
        field->setType(TextFieldType::Input);
        field->setText(text); // set by code: typing would not take the breaks
        EXPECT_EQ(renderer.textPainter().measure(*field).lines, 1);
        field->setType(TextFieldType::Dynamic);
        EXPECT_GE(renderer.textPainter().measure(*field).lines, 2);
    }
}

TEST_F(TextLayout, AlignsWithinTheBox)
{
    field->setText("Hi");
    struct Case {
        TextFormatAlign align;
        int minLeft;
        int maxLeft;
    };
    const Case cases[] = {
        { TextFormatAlign::Left, 2, 6 },
        { TextFormatAlign::Center, 85, 100 },
        { TextFormatAlign::Right, 170, 198 },
    };
    for (bool wrap : { false, true }) {
        field->setWordWrap(wrap);
        for (const auto& c : cases) {
            align(c.align);
            render();
            Ink ink = inkIn(picture, 0, 40);
            EXPECT_GE(ink.left, c.minLeft) << int(c.align) << " wrap " << wrap;
            EXPECT_LE(ink.left, c.maxLeft) << int(c.align) << " wrap " << wrap;
        }
    }
}

TEST_F(TextLayout, DrawsInTheTextColourAndRedrawsAfterAChange)
{
    field->setText("MMMM");
    TextFormat red = field->defaultTextFormat();
    red.color = 0xFF0000;
    field->setTextFormat(red);
    render();
    bool sawRed = false;
    for (int x = 0; x < 60 && !sawRed; ++x)
        for (int y = 0; y < 30 && !sawRed; ++y)
            sawRed = picture.getPixel(x, y) == 0xFF0000u;
    EXPECT_TRUE(sawRed);

    field->setText("");
    render();
    EXPECT_EQ(inkIn(picture, 0, 100).left, -1);
}

// The caret: what a render with the field focused adds to one without.
struct Caret {
    std::vector<int> columns;
    std::set<uint32_t> colours; // where it lies on the background
};

// The columns in which two pictures of one size differ.
std::vector<int> differingColumns(const BitmapData& one, const BitmapData& other)
{
    std::vector<int> columns;
    for (int x = 0; x < one.width(); ++x) {
        for (int y = 0; y < one.height(); ++y) {
            if (one.getPixel(x, y) != other.getPixel(x, y)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

class CaretDrawing : public TextLayout {
protected:
    void SetUp() override
    {
        TextLayout::SetUp();
        field->setType(TextFieldType::Input);
        TextFormat red = field->defaultTextFormat();
        red.color = 0xFF0000;
        field->setDefaultTextFormat(red);
    }
    // The picture with `focus` holding the keyboard (none: nullptr), kept apart from the next render.
    BitmapData renderWithFocus(const std::shared_ptr<TextField>& focus)
    {
        stage->setFocus(focus);
        render();
        BitmapData shown(picture.width(), picture.height(), true, 0);
        shown.copyPixels(picture, picture.rect(), { 0, 0 });
        return shown;
    }
    Caret caret()
    {
        const BitmapData unfocused = renderWithFocus(nullptr);
        stage->setFocus(field);
        render();
        Caret found;
        for (int x = 0; x < picture.width(); ++x) {
            bool differs = false;
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.getPixel(x, y) == unfocused.getPixel(x, y))
                    continue;
                differs = true;
                if (unfocused.getPixel(x, y) == 0xFFFFFF) // off the letters' ink
                    found.colours.insert(picture.getPixel(x, y));
            }
            if (differs)
                found.columns.push_back(x);
        }
        return found;
    }
};

TEST_F(CaretDrawing, AThinLineInTheTextColourAtTheCaret)
{
    struct Case {
        TextFormatAlign align;
        const char* text;
        int key; // moves the caret from the text's end; 0 for none
        int minX;
        int maxX;
    };
    const Case cases[] = {
        { TextFormatAlign::Left, "", 0, 2, 2 }, { TextFormatAlign::Center, "", 0, 99, 101 },
        { TextFormatAlign::Right, "", 0, 196, 198 }, { TextFormatAlign::Left, "MM", Keyboard::HOME, 2, 2 },
        { TextFormatAlign::Left, "\u65E5\u65E5", Keyboard::LEFT, 12, 22 }, // after the first of two letters
    };
    for (const auto& c : cases) {
        align(c.align);
        field->setText(c.text);
        if (c.key)
            field->editKey(c.key);
        Caret found = caret();
        ASSERT_EQ(found.columns.size(), 1u) << c.text << " " << int(c.align);
        EXPECT_GE(found.columns[0], c.minX) << c.text << " " << int(c.align);
        EXPECT_LE(found.columns[0], c.maxX) << c.text << " " << int(c.align);
        EXPECT_EQ(found.colours, std::set<uint32_t> { 0xFF0000u }) << c.text << " " << int(c.align);
    }
}

TEST_F(CaretDrawing, FollowsTheTypingToTheTextsEnd)
{
    field->setText("MM");
    Caret atEnd = caret();
    ASSERT_EQ(atEnd.columns.size(), 1u);
    EXPECT_GE(atEnd.columns[0], inkIn(picture, 0, 100).right); // right of the letters
    field->typeText("M");
    Caret further = caret();
    ASSERT_EQ(further.columns.size(), 1u);
    EXPECT_GT(further.columns[0], atEnd.columns[0] + 5);

    field->setType(TextFieldType::Dynamic); // only an input field shows a caret
    EXPECT_TRUE(caret().columns.empty());
}

// A line longer than its box: while the field has the keyboard it scrolls only as far as
// keeps the caret inside; without the keyboard it shows from its start, wherever the caret is
// (a text set by code leaves the caret at its end).
TEST_F(CaretDrawing, ALineLongerThanTheBoxFollowsTheCaretOnlyWhileTheFieldHasTheKeyboard)
{
    // The caret as it shows on a scrolled line: the one column with a run of the text colour
    // a line high, which no letter has.
    const auto caretIn = [](const BitmapData& shown) {
        std::vector<int> columns;
        for (int x = 0; x < shown.width(); ++x) {
            int run = 0;
            for (int y = 0; y < shown.height() && run < 16; ++y)
                run = shown.getPixel(x, y) == 0xFF0000 ? run + 1 : 0;
            if (run == 16)
                columns.push_back(x);
        }
        return columns;
    };
    for (auto alignment : { TextFormatAlign::Left, TextFormatAlign::Center, TextFormatAlign::Right }) {
        SCOPED_TRACE(int(alignment));
        align(alignment);
        field->setText(std::string(30, 'M')); // about twice the box's width
        const BitmapData fromStart = renderWithFocus(nullptr);
        EXPECT_TRUE(caretIn(fromStart).empty());
        EXPECT_LE(inkIn(fromStart, 0, 100).left, 4);

        const BitmapData atEnd = renderWithFocus(field);
        const std::vector<int> endCaret = caretIn(atEnd);
        ASSERT_EQ(endCaret.size(), 1u);
        EXPECT_GE(endCaret[0], 180); // the end is shown, at the box's right edge
        EXPECT_LE(endCaret[0], 198);
        const Ink endShown = inkIn(atEnd, 0, 100, endCaret);
        EXPECT_LE(endShown.right, endCaret[0] + 1);
        EXPECT_LE(endShown.left, 4);
        EXPECT_GT(differingColumns(atEnd, fromStart).size(), 100u); // the letters moved along

        field->editKey(Keyboard::LEFT); // inside the shown part: only the caret moves
        const BitmapData oneBack = renderWithFocus(field);
        const std::vector<int> backCaret = caretIn(oneBack);
        ASSERT_EQ(backCaret.size(), 1u);
        EXPECT_LT(backCaret[0], endCaret[0] - 5);
        EXPECT_EQ(inkIn(oneBack, 0, 100, backCaret).right, endShown.right);

        field->editKey(Keyboard::HOME); // the start comes back into the box
        const BitmapData atStart = renderWithFocus(field);
        EXPECT_EQ(caretIn(atStart), std::vector<int> { 2 });
        EXPECT_EQ(differingColumns(atStart, fromStart), std::vector<int> { 2 }); // only the caret added

        field->editKey(Keyboard::END); // the keyboard given back with the caret at the end
        renderWithFocus(field);
        EXPECT_TRUE(differingColumns(renderWithFocus(nullptr), fromStart).empty());

        field->setText("MM"); // short again: aligned in the box, nothing scrolled away
        const Ink shortText = inkIn(renderWithFocus(nullptr), 0, 100);
        EXPECT_LT(shortText.right - shortText.left, 40);
        EXPECT_GE(shortText.left, alignment == TextFormatAlign::Left ? 2 : 60);
    }
}

// Without the keyboard a line longer than its box shows from its first letter whichever way
// it runs: the left end of a left-to-right line, the right end of a right-to-left one. That is
// the picture the field shows with the keyboard and the caret at the text's start, but for the
// caret.
TEST_F(CaretDrawing, ALineLongerThanTheBoxShowsFromItsFirstLetterWhicheverWayItRuns)
{
    struct Case {
        const char* name;
        std::string text;
        int caretAtStart; // the column
    };
    const Case cases[] = {
        { "left to right", std::string(30, 'M'), 2 },
        { "Hebrew", "\u05D0\u05D7\u05D5\u05D6\u05EA \u05D4\u05E9\u05D5\u05E9\u05E0\u05D9\u05DD \u05D4\u05D2\u05D3\u05D5\u05DC\u05D4 "
                    "\u05E9\u05DC \u05D4\u05E2\u05DE\u05E7 \u05D4\u05E8\u05D7\u05D1",
            197 },
        { "Arabic", "\u0642\u0635\u0631 \u0627\u0644\u0634\u0645\u0633 \u0627\u0644\u0634\u0631\u0642\u064A\u0629 "
                    "\u0641\u064A \u0627\u0644\u0648\u0627\u062F\u064A \u0627\u0644\u0643\u0628\u064A\u0631",
            197 },
    };
    for (auto alignment : { TextFormatAlign::Left, TextFormatAlign::Right }) {
        align(alignment);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", aligned " + std::to_string(int(alignment)));
            field->setText(c.text);
            const BitmapData shown = renderWithFocus(nullptr);
            const BitmapData atEnd = renderWithFocus(field); // the caret at the text's logical end
            EXPECT_GT(differingColumns(atEnd, shown).size(), 100u); // the line is longer than its box

            field->editKey(Keyboard::HOME);
            const BitmapData atStart = renderWithFocus(field);
            const std::vector<int> caretOnly = differingColumns(atStart, shown);
            ASSERT_EQ(caretOnly.size(), 1u);
            EXPECT_NEAR(caretOnly[0], c.caretAtStart, 1);
        }
    }
}

} // namespace
} // namespace pf::render
