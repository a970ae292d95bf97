// The message box: its picture and text centred on the origin, wrapping within the text's box,
// clicks falling through to what lies beneath, and every notice of the game shown whole at rest.
#include "game/ui/MessageUI.h"

#include "game/Main.h"
#include "game/controller/GameStores.h"
#include "game/controller/HiringController.h"
#include "game/controller/PurchaseController.h"
#include "game/core/Text.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/NameRow.h"
#include "game/screens/Screen.h"
#include "game/tables/NameTable.h"
#include "game/ui/TextUI.h"

#include "game/ui/TableComponentFixture.h"

#include "platform/assets/Assets.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/render/TextPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
    EXPECT_EQ(message->messageText->text(),
        "Welcome back master! Your estates, your maids and your money are where you left them.");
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

TEST_F(MessageUITest, AnEndlessTextGrowsTheBoxNoTallerThanTheWindow)
{
    MessageUI message;
    std::string endless;
    for (int line = 0; line < 5000; ++line)
        endless += "A line of a damaged file. ";
    message.setup(endless);
    EXPECT_LE(message.artwork->height(), Screen::HEIGHT);
    EXPECT_LE(message.messageBox->bitmapData()->height(), Screen::HEIGHT);
    EXPECT_GT(message.artwork->height(), Screen::HEIGHT - 10); // yet as tall as it may be
}

// Where the picture is drawn (not wholly transparent).
Bounds drawnPartOf(const pf::display::BitmapData& picture)
{
    return boundsOf(picture, [](uint32_t pixel) { return (pixel >> 24) != 0; });
}

// A long notice repeats one row of the picture to grow the box: the frame must run straight
// there, its rim and shadow the same on the rows around, or a taller box would show a seam.
TEST_F(MessageUITest, ATallerBoxRepeatsARowOfThePictureWhereTheFrameRunsStraight)
{
    const auto& picture = *pf::assets::Assets::getBitmapData(MessageUI::PICTURE);
    const Bounds drawn = drawnPartOf(picture);
    constexpr int ROW = MessageUI::PICTURE_STRETCH_ROW;
    constexpr int RIM = 8; // the frame at the sides: its shadow, ink lines and coloured band
    for (int y = ROW - 6; y <= ROW + 6; ++y)
        for (int x = 0; x < RIM; ++x) {
            EXPECT_EQ(picture.getPixel32(drawn.left + x, y), picture.getPixel32(drawn.left + x, ROW)) << x << ", " << y;
            EXPECT_EQ(picture.getPixel32(drawn.right - x, y), picture.getPixel32(drawn.right - x, ROW))
                << x << ", " << y;
        }
}

// The longest name a recruit of each region can be given: its longest given name with its
// longest family name.
std::vector<std::string> longestMaidNames()
{
    std::map<std::shared_ptr<RegionRow>, std::pair<std::string, std::string>> longest;
    for (const auto& row : Main::dataModel().NAME->get_rowList()) {
        auto name = std::static_pointer_cast<NameRow>(row);
        auto& [given, family] = longest[name->get_region()];
        given = name->name.size() > given.size() ? name->name : given;
        family = name->family.size() > family.size() ? name->family : family;
    }
    std::vector<std::string> names;
    for (const auto& [region, parts] : longest)
        names.push_back(parts.first + " " + parts.second);
    return names;
}

// Every notice the game sends, each with the longest filling a player may meet: the longest maid
// names, the longest backup names and every reason a store that cannot be used is given. One
// row per text.
std::vector<std::string> everyNoticeAtItsLongest()
{
    // Backups are numbered up to a thousand.
    const std::string savesBackup = std::string(GameStores::SAVES) + ".sol.bad-1000";
    const std::string settingsBackup = std::string(GameStores::SETTINGS) + ".sol.bad-1000";

    std::vector<std::string> notices = {
        std::string(HiringController::NO_FREE_ROOMS),
        std::string(PurchaseController::ALREADY_OWNED),
        "Welcome back master!",
        "The end is nigh!",
        "Up, up, and away!",
        "Game Saved to slot 3 :)",
        "Game Saved to auto-save slot!",
        "Could not read the saved games; the file was kept as " + savesBackup + ".",
        "Could not read the settings; the file was kept as " + settingsBackup + ".",
        "Could not read the auto-save; a copy was kept as " + savesBackup + ".",
        "Could not read saved game 3; it stays in the saves as it was.",
    };
    // A store that cannot be used: what was not done, and why.
    const std::vector<std::tuple<std::string, std::string, std::string>> storeFailures = {
        { "The game was not saved", "the saves file", savesBackup },
        { "The saved games were not cleared", "the saves file", savesBackup },
        { "Could not read the saved games", "the saves file", savesBackup },
        { "The settings were not saved", "the settings file", settingsBackup },
        { "Could not read the settings", "the settings file", settingsBackup },
    };
    for (const auto& [failure, file, backup] : storeFailures) {
        const std::string notMoved = file + " is damaged and could not be moved aside";
        for (const std::string& reason : std::vector<std::string> { "the disk is full", "the disk is read-only",
                 "access to " + file + " was refused", file + " cannot be opened", file + " could not be used",
                 notMoved, notMoved + "; a copy was kept as " + backup })
            notices.push_back(failure + ": " + reason + ".");
    }
    for (const std::string& name : longestMaidNames()) {
        notices.push_back("Congratulations, " + name + " has been hired!");
        notices.push_back("Commiserations, " + name + " has been fired.");
    }
    return notices;
}

class MessageAtRestTest : public MessageUITest {
protected:
    static constexpr int REST_Y = Screen::HEIGHT - 20; // where the message queue rests a notice

    void SetUp() override
    {
        MessageUITest::SetUp();
        message = place(std::make_shared<MessageUI>(), 480, REST_Y);
    }

    // Where the box's picture is drawn on the stage.
    Bounds boxOnStage() const
    {
        Bounds drawn = drawnPartOf(*message->messageBox->bitmapData());
        const int top = REST_Y + int(message->messageBox->y());
        const int left = 480 + int(message->messageBox->x());
        return { top + drawn.top, top + drawn.bottom, left + drawn.left, left + drawn.right };
    }
    // Where the text's ink lies on the stage.
    Bounds textOnStage()
    {
        message->messageBox->setVisible(false);
        Bounds text = inkOf(app.render(0xFFFFFF));
        message->messageBox->setVisible(true);
        return text;
    }
    // The ink of the text laid out alone in a field as wide as the notice's and as tall as the window.
    Bounds textWithRoomToSpare(const std::string& text)
    {
        auto field = Text::makeTextField(TextUI::FONT, 18, 0x000000, "center");
        field->setWidth(MessageUI::TEXT_WIDTH);
        field->setHeight(Screen::HEIGHT);
        field->setText(text);
        message->artwork->setVisible(false);
        app.stage()->addChild(field);
        Bounds ink = inkOf(app.render(0xFFFFFF));
        app.stage()->removeChild(field);
        message->artwork->setVisible(true);
        return ink;
    }

    std::shared_ptr<MessageUI> message;
    pf::render::TextPainter layout;
};

TEST_F(MessageAtRestTest, EveryNoticeShowsWholeInItsBoxInsideTheWindowGrowingUpwardWhenLong)
{
    message->setup("Saved");
    const Bounds shortBox = boxOnStage();
    const int textBelowBoxTop = textOnStage().top - shortBox.top;
    for (const std::string& notice : everyNoticeAtItsLongest()) {
        SCOPED_TRACE(notice);
        message->setup(notice);
        Bounds box = boxOnStage();
        EXPECT_GE(box.top, 0);
        EXPECT_LT(box.bottom, Screen::HEIGHT) << "the box hangs below the window";
        EXPECT_EQ(box.bottom, shortBox.bottom) << "a box grows upward only";

        Bounds text = textOnStage();
        ASSERT_GE(text.top, 0);
        constexpr int MARGIN = 8; // clear of the rim
        EXPECT_GE(text.top, box.top + MARGIN);
        EXPECT_LE(text.bottom, box.bottom - MARGIN);
        EXPECT_GE(text.left, box.left + MARGIN);
        EXPECT_LE(text.right, box.right - MARGIN);
        EXPECT_NEAR(text.top - box.top, textBelowBoxTop, 4); // the box's top keeps to the text's
        EXPECT_NEAR((text.left + text.right) / 2.0, 480, 3); // centred across the box
        if (layout.measure(*message->messageText).lines >= 2) { // a full box: centred down it too
            EXPECT_NEAR((text.top + text.bottom) / 2.0, (box.top + box.bottom) / 2.0, 6);
        }

        Bounds whole = textWithRoomToSpare(notice);
        EXPECT_EQ(text.bottom - text.top, whole.bottom - whole.top) << "lines are cut off";
    }
}

} // namespace
} // namespace maid
