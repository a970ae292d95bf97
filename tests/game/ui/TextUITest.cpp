// Text components: the field made on first need with its defaults, format changes that restyle
// the text shown and the text set later, and the typed entry with its length limit and signal.
#include "game/ui/TextUI.h"

#include "game/ui/TableComponentFixture.h"

#include "platform/assets/Assets.h"
#include "platform/display/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maid {
namespace {

using pf::display::TextFormat;
using pf::display::TextFormatAlign;

class TextUITest : public test::TableComponentFixture {
protected:
    static std::string bookFont() { return pf::assets::Assets::getFont(TextUI::FONT)->fontName(); }

    // Both the format of the text shown and the one that text set later takes.
    static void expectFormat(const TextUI& component, const TextFormat& expected)
    {
        EXPECT_EQ(component.text->defaultTextFormat(), expected);
        EXPECT_EQ(component.text->textFormat(), expected);
    }
    TextFormat format(uint32_t colour, double size, TextFormatAlign align, double leading = 0) const
    {
        TextFormat expected;
        expected.font = bookFont();
        expected.color = colour;
        expected.size = size;
        expected.align = align;
        expected.leading = leading;
        return expected;
    }

    // An entry of at most `limit` characters on the stage, focused for typing.
    std::shared_ptr<TextUI> entry(int limit)
    {
        auto component = place(TextUI::makeFor("", 0xFFFFFF), 100, 100);
        component->makeTextInput().maxChars(limit).size(450, 50);
        app.clickOn(*component->text);
        return component;
    }
};

TEST_F(TextUITest, ASizedFieldShowsLaterTextInBlackTwentyTwoPointsCentred)
{
    TextUI component;
    EXPECT_FALSE(component.text);
    component.size(200, 30);
    ASSERT_TRUE(component.text);
    EXPECT_EQ(component.artwork->getChildAt(0), component.text);
    EXPECT_EQ(component.text->width(), 200);
    EXPECT_EQ(component.text->height(), 30);
    EXPECT_DOUBLE_EQ(component.artwork->scaleX(), 1); // the box, not the artwork, is sized
    EXPECT_EQ(component.getText(), "");

    component.setText("Page 1 of 3");
    EXPECT_EQ(component.getText(), "Page 1 of 3");
    expectFormat(component, format(0x000000, 22, TextFormatAlign::Center));
    EXPECT_TRUE(component.text->wordWrap());
    EXPECT_FALSE(component.text->selectable());
    EXPECT_FALSE(component.text->mouseEnabled());
    EXPECT_FALSE(component.textChanged);
}

TEST_F(TextUITest, MakeForShowsItsTextInTheGivenColourOrTheGameGreen)
{
    struct Case {
        std::shared_ptr<TextUI> component;
        uint32_t colour;
    };
    for (const auto& [component, colour] : { Case { TextUI::makeFor("Estate Name"), 0x136713 },
             Case { TextUI::makeFor("Estate Name", 0xFFFFFF), 0xFFFFFF } }) {
        EXPECT_EQ(component->getText(), "Estate Name");
        expectFormat(*component, format(colour, 22, TextFormatAlign::Center));
    }
}

TEST_F(TextUITest, EachFormatChangeRestylesTheShownTextAndKeepsTheOtherProperties)
{
    auto component = TextUI::makeFor("Income");
    component->fontColour(0xFF0000);
    expectFormat(*component, format(0xFF0000, 22, TextFormatAlign::Center));
    component->align("left").fontSize(33);
    expectFormat(*component, format(0xFF0000, 33, TextFormatAlign::Left));
    component->leading(-4).align("right");
    expectFormat(*component, format(0xFF0000, 33, TextFormatAlign::Right, -4));
    component->align("justify").fontColour(0x0000FF);
    expectFormat(*component, format(0x0000FF, 33, TextFormatAlign::Justify, -4));

    component->setText("Expenses"); // text set later takes the changed format
    EXPECT_EQ(component->getText(), "Expenses");
    expectFormat(*component, format(0x0000FF, 33, TextFormatAlign::Justify, -4));
}

TEST_F(TextUITest, AFormatChangeIsDrawnOnTheTextAlreadyShown)
{
    auto component = place(TextUI::makeFor("WWWW", 0x000000), 0, 0);
    component->size(200, 40);
    auto inkColumns = [this] {
        auto picture = app.render(0xFFFFFF);
        int first = -1, last = -1;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 40; ++y)
                if ((picture.getPixel32(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return std::pair { first, last };
    };
    auto [centredFirst, centredLast] = inkColumns();
    ASSERT_GE(centredFirst, 0);
    EXPECT_NEAR((centredFirst + centredLast) / 2.0, 100, 3);

    component->align("left");
    EXPECT_LT(inkColumns().first, 6);
    component->align("right");
    EXPECT_GT(inkColumns().second, 193);

    component->fontColour(0xFF0000);
    auto picture = app.render(0xFFFFFF);
    bool red = false;
    for (int x = 100; x < 200 && !red; ++x)
        for (int y = 0; y < 40 && !red; ++y)
            red = (picture.getPixel32(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_TRUE(red);
}

TEST_F(TextUITest, AnEntryTakesThePointerAndTypingButTypingStopsAtItsLimit)
{
    auto component = entry(5);
    EXPECT_EQ(component->text->type(), pf::display::TextFieldType::Input);
    EXPECT_TRUE(component->text->selectable());
    EXPECT_TRUE(component->text->mouseEnabled());
    EXPECT_TRUE(component->artwork->mouseEnabled());
    EXPECT_TRUE(component->artwork->mouseChildren());
    EXPECT_EQ(app.stage()->focus(), component->text); // a click on it gives it the keys

    app.type("Rose");
    app.type("n");
    app.type("x");
    EXPECT_EQ(component->getText(), "Rosen");
    app.type("Hall"); // a paste stops at the limit too
    EXPECT_EQ(component->getText(), "Rosen");

    component->setText("Rosenthal Manor"); // code is not held to the limit
    EXPECT_EQ(component->getText(), "Rosenthal Manor");
    app.type("s");
    EXPECT_EQ(component->getText(), "Rosenthal Manor");
    app.pressKey(pf::display::Keyboard::BACKSPACE);
    EXPECT_EQ(component->getText(), "Rosenthal Mano");
}

TEST_F(TextUITest, TheLimitCountsCharactersAndNeverSplitsOne)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Three characters of room: two-, three- and four-byte characters count one each.
    const Case cases[] = {
        { "ééé", "ééé" },
        { "éééé", "ééé" },
        { "a€😀b", "a€😀" },
        { "😀😀😀😀", "😀😀😀" },
    };
    for (const auto& [typed, kept] : cases) {
        auto component = entry(3);
        app.type(typed);
        EXPECT_EQ(component->getText(), kept) << typed;
        app.stage()->removeChild(component->artwork);
    }

    auto component = entry(3);
    app.type("aé");
    app.type("😀é"); // room for one more: the whole emoji, then nothing
    EXPECT_EQ(component->getText(), "aé😀");
    app.pressKey(pf::display::Keyboard::BACKSPACE); // removes the whole emoji
    EXPECT_EQ(component->getText(), "aé");
}

TEST_F(TextUITest, EveryChangeTypedIntoAnEntryIsSignalledOnceWithTheChangeEvent)
{
    auto component = entry(4);
    std::vector<std::string> heard;
    component->textChanged->add(Listener([&](const Dynamic& payload) {
        auto event = payload.as<pf::display::Event>();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->type(), pf::display::Event::CHANGE);
        heard.push_back(component->getText());
    }));

    app.type("M");
    app.type("ay");
    app.pressKey(pf::display::Keyboard::BACKSPACE);
    app.type("yfair"); // only "yf" fits
    app.type("!"); // full: no change, no signal
    component->setText("Mayfair"); // code changes are not the player's typing
    app.pressKey(pf::display::Keyboard::LEFT); // moves the caret only
    EXPECT_EQ(heard, (std::vector<std::string> { "M", "May", "Ma", "Mayf" }));
}

} // namespace
} // namespace maid
