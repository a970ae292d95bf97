// The message box: its picture and text centred on the origin, wrapping within the text's box,
// and clicks falling through to what lies beneath.
#include "game/ui/MessageUI.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/NameRow.h"
#include "game/screens/Screen.h"
#include "game/tables/NameTable.h"

#include "game/ui/TableComponentFixture.h"

#include "platform/assets/Assets.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace maid {
namespace {

using MessageUITest = test::TableComponentFixture;

TEST_F(MessageUITest, TheTextLiesCentredOverTheHalfTransparentPicture)
{
    MessageUI message;
    ASSERT_EQ(message.artwork->numChildren(), 2);
    EXPECT_EQ(message.artwork->getChildAt(0), message.messageBox);
    EXPECT_EQ(message.artwork->getChildAt(1), message.messageText);

    auto picture = pf::assets::Assets::getBitmapData(MessageUI::PICTURE);
    ASSERT_TRUE(picture);
    EXPECT_EQ(message.messageBox->bitmapData(), picture); // the library's one picture
    EXPECT_EQ(message.messageBox->x(), -std::floor(picture->width() / 2.0 + 0.5));
    EXPECT_EQ(message.messageBox->y(), -std::floor(picture->height() / 2.0 + 0.5));
    EXPECT_DOUBLE_EQ(message.messageBox->alpha(), 0.85);

    EXPECT_EQ(message.messageText->x(), -180);
    EXPECT_EQ(message.messageText->y(), -40);
    const auto& format = message.messageText->textFormat();
    EXPECT_EQ(format.font, pf::assets::Assets::getFont("fonts/alegreya-regular.ttf")->fontName());
    EXPECT_EQ(format.size, 18);
    EXPECT_EQ(format.color, 0x000000u);
    EXPECT_EQ(format.align, pf::display::TextFormatAlign::Center);
    EXPECT_FALSE(format.bold);
    EXPECT_TRUE(message.messageText->wordWrap());
}

// The first and last rows and columns of a picture that hold a pixel of interest; -1 for none.
struct Bounds {
    int top = -1, bottom = -1, left = -1, right = -1;
};

template <class IsOfInterest> Bounds boundsOf(const pf::display::BitmapData& picture, IsOfInterest isOfInterest)
{
    Bounds found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!isOfInterest(picture.getPixel32(x, y)))
                continue;
            found.top = found.top < 0 ? y : found.top;
            found.bottom = y;
            found.left = found.left < 0 ? x : std::min(found.left, x);
            found.right = std::max(found.right, x);
        }
    return found;
}

// Where the text's dark ink lies on the stage picture.
Bounds inkOf(const pf::display::BitmapData& drawn)
{
    return boundsOf(drawn, [](uint32_t pixel) {
        return ((pixel >> 16) & 0xFF) <= 60 && ((pixel >> 8) & 0xFF) <= 60 && (pixel & 0xFF) <= 60;
    });
}

TEST_F(MessageUITest, ALongTextWrapsWithinTheBoxAndALaterTextReplacesIt)
{
    auto message = std::make_shared<MessageUI>();
    message->messageBox->setVisible(false); // the text's ink alone
    place(message, 480, 270);
    message->setup("Saved");
    Bounds oneLine = inkOf(app.render(0xFFFFFF));

    message->setup("Could not hire the maid, no free rooms available at the estate.");
    message->setup("Welcome back master! Your estates, your maids and your money are where you left them.");
    EXPECT_EQ(message->messageText->text(), "Welcome back master! Your estates, your maids and your money are where you left them.");
    EXPECT_EQ(message->messageText->width(), 360);
    EXPECT_EQ(message->messageText->height(), 80);

    Bounds wrapped = inkOf(app.render(0xFFFFFF));
    EXPECT_GE(wrapped.left, 300); // within the 360 pixels from x 300
    EXPECT_LE(wrapped.right, 660);
    EXPECT_EQ(wrapped.top, oneLine.top);
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (oneLine.bottom - oneLine.top)); // more than one line
    EXPECT_LT(wrapped.bottom, 310); // and the field stays 80 high
}

TEST_F(MessageUITest, AClickOnTheBoxReachesTheControlBeneath)
{
    auto control = std::make_shared<pf::display::Sprite>();
    control->graphics().beginFill(0x336699);
    control->graphics().drawRect(380, 220, 200, 100);
    control->graphics().endFill();
    int clicks = 0;
    control->addEventListener(pf::display::MouseEvent::CLICK, [&](const auto&) { ++clicks; });
    app.stage()->addChild(control);
    auto message = place(std::make_shared<MessageUI>(), 480, 270);
    message->setup("Saved");

    EXPECT_FALSE(message->artwork->mouseEnabled());
    EXPECT_FALSE(message->artwork->mouseChildren());
    app.click(480, 270);
    EXPECT_EQ(clicks, 1);
}

// Where the picture is drawn (not wholly transparent).
Bounds drawnPartOf(const pf::display::BitmapData& picture)
{
    return boundsOf(picture, [](uint32_t pixel) { return (pixel >> 24) != 0; });
}

// The longest hiring notice of each region: its longest given name with its longest family name.
std::vector<std::string> longestHiringNotices()
{
    std::map<std::shared_ptr<RegionRow>, std::pair<std::string, std::string>> longest;
    for (const auto& row : Main::dataModel().NAME->get_rowList()) {
        auto name = std::static_pointer_cast<NameRow>(row);
        auto& [given, family] = longest[name->get_region()];
        given = name->name.size() > given.size() ? name->name : given;
        family = name->family.size() > family.size() ? name->family : family;
    }
    std::vector<std::string> notices;
    for (const auto& [region, names] : longest)
        notices.push_back("Congratulations, " + names.first + " " + names.second + " has been hired!");
    return notices;
}

TEST_F(MessageUITest, AtItsRestAboveTheWindowsBottomTheNoticeShowsWholeWithTheLongestTextOnIt)
{
    constexpr int REST_Y = Screen::HEIGHT - 20; // where the message queue rests a notice
    auto message = place(std::make_shared<MessageUI>(), 480, REST_Y);
    const auto& picture = *message->messageBox->bitmapData();
    Bounds drawn = drawnPartOf(picture);
    const int top = REST_Y + int(message->messageBox->y());
    const int left = 480 + int(message->messageBox->x());
    EXPECT_GE(top + drawn.top, 0);
    EXPECT_LT(top + drawn.bottom, Screen::HEIGHT) << "the box hangs below the window";

    message->messageBox->setVisible(false); // the text's ink alone
    for (const std::string& notice : longestHiringNotices()) {
        SCOPED_TRACE(notice);
        message->setup(notice);
        Bounds text = inkOf(app.render(0xFFFFFF));
        ASSERT_GE(text.top, 0);
        constexpr int MARGIN = 8; // clear of the rim
        EXPECT_GE(text.top, top + drawn.top + MARGIN);
        EXPECT_LE(text.bottom, top + drawn.bottom - MARGIN);
        EXPECT_GE(text.left, left + drawn.left + MARGIN);
        EXPECT_LE(text.right, left + drawn.right - MARGIN);
        EXPECT_NEAR((text.left + text.right) / 2.0, 480, 3); // centred across the box
        EXPECT_NEAR((text.top + text.bottom) / 2.0, top + (drawn.top + drawn.bottom) / 2.0, 6); // and down it
    }
}

} // namespace
} // namespace maid
