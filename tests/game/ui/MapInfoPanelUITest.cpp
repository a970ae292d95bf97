// The map's information panel: its texts and button for a site for sale and an owned
// estate, the layout centred on its origin, the requests its button sends, and its fades.
#include "game/ui/MapInfoPanelUI.h"

#include "game/controller/EventBus.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/MoneyText.h"
#include "game/support/ContentIds.h"
#include "game/ui/PressGate.h"

#include "TableComponentFixture.h"

#include <cmath>

namespace maid::test {
namespace {

using pf::display::TextFormatAlign;

constexpr double PANEL_X = 480;
constexpr double PANEL_Y = 270;

// Each test gets a started game and a fresh panel placed on the stage. Every estate-screen and
// purchase request on the event bus is recorded as the event's name plus the estate's or site's
// name, so a test can compare the requests in the order they were sent.
class MapInfoPanelUITest : public TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        startGame();
        info = place(std::make_shared<MapInfoPanelUI>(), PANEL_X, PANEL_Y);
        EventBus::requestEstateScreen.add(Listener([this](const Dynamic& payload) {
            requests.push_back("requestEstateScreen " + payload.as<Estate>()->getName());
        }));
        EventBus::requestPurchaseEstateAt.add(Listener([this](const Dynamic& payload) {
            requests.push_back("requestPurchaseEstateAt " + payload.as<MapLocationRow>()->name);
        }));
    }

    std::shared_ptr<MapLocationRow> site(int32_t id) const { return Main::dbvos->MAP_LOCATION->getRowCast(id); }

    // Builds a throwaway Estate from the site row, with a null second argument, and asks it for
    // its value. This gives the figure the cost text should show whether or not the site is owned.
    static double valueOf(int32_t siteId)
    {
        Estate priced;
        priced.setup(Main::dbvos->MAP_LOCATION->getRowCast(siteId), nullptr);
        return priced.calculateValue();
    }

    // The five visible strings in display order: title, the two descriptions, cost, then the
    // button label. Comparing the whole vector catches a change to any one of them.
    std::vector<std::string> texts() const
    {
        return { info->title->getText(), info->description1->getText(), info->description2->getText(),
            info->cost->getText(), info->actionButton->textField->text() };
    }

    // Presses the action button where it shows on the stage and lets its activation run.
    void pressActionButton()
    {
        app.clickOn(*info->actionButton->bitmap);
        // The step covers the press delay plus PressGate::SEEING_SECONDS, so the button's request
        // has been sent before the test reads requests.
        app.stepSeconds(0.15 + PressGate::SEEING_SECONDS); // acted, and seen
    }

    std::shared_ptr<MapInfoPanelUI> info;
    std::vector<std::string> requests;
};

TEST_F(MapInfoPanelUITest, TextsTellTheSiteItsTypeRoomsAndValue)
{
    // expected leaves out the cost text because that figure comes from valueOf at run time.
    struct Case {
        int32_t siteId;
        bool owned;
        std::vector<std::string> expected; // all but the value
    };
    const Case cases[] = {
        { HOY, false, { "Location for Sale", "Hoy", "House Hold, 4 rooms.", "Purchase" } },
        { CARDIFF, false, { "Location for Sale", "Cardiff", "Office, 5 rooms.", "Purchase" } },
        { DAWYCK, true, { "Location Owned", "Dawyck Botanic Garden", "Garden Estate, 12 rooms.", "View Estate" } },
        { HOY, true, { "Location Owned", "Hoy", "House Hold, 4 rooms.", "View Estate" } },
    };
    for (const auto& c : cases) {
        // Owned cases buy the estate first. HOY appears both for sale and owned, so the same site
        // is checked for both titles and both button labels.
        if (c.owned)
            info->setupForEstate(buyEstate(c.siteId));
        else
            info->setupForSale(site(c.siteId));
        auto expected = c.expected;
        // Inserting at index 3 puts the value between the rooms line and the button label, as
        // texts() orders them. For example, {"Location for Sale", "Hoy", "House Hold, 4 rooms.",
        // "Purchase"} gains dollars(value) just before "Purchase".
        expected.insert(expected.begin() + 3, dollars(valueOf(c.siteId)));
        EXPECT_EQ(texts(), expected) << c.siteId;
        EXPECT_EQ(info->location, site(c.siteId));
        // The panel keeps an estate only when it was set up for an owned one.
        EXPECT_EQ(info->estate != nullptr, c.owned);
    }
}

TEST_F(MapInfoPanelUITest, TheValueIsAWholeAmountWithThousandsSeparated)
{
    info->setupForSale(site(HOY));
    const std::string value = info->cost->getText();
    ASSERT_GE(value.size(), 2U);
    EXPECT_EQ(value[0], '$');
    std::string digits;
    // Positions are counted from the right end, and every fourth one must be a comma. In "$12,345"
    // (size 7), i = 3 gives fromRight 4, a comma; the other positions collect the digits "12345".
    for (size_t i = 1; i < value.size(); ++i) {
        size_t fromRight = value.size() - i;
        if (fromRight % 4 == 0)
            EXPECT_EQ(value[i], ',') << value;
        else
            digits += value[i];
    }
    // The digits, with the commas dropped, must equal the value rounded half up to a whole number,
    // so 12344.5 shows as 12345.
    EXPECT_EQ(std::stod(digits), std::floor(valueOf(HOY) + 0.5)) << value;
}

TEST_F(MapInfoPanelUITest, PartsAreLaidOutOnATexturedPanelCentredOnTheOrigin)
{
    info->setupForSale(site(HOY));
    struct Line {
        std::shared_ptr<TextUI> text;
        double size, width, height, x, y;
    };
    // Each entry gives the font size, the text box's width and height, and the position inside the
    // centred container rather than on the stage.
    for (const auto& line :
        { Line { info->title, 32, 300, 40, 70, 10 }, Line { info->description1, 24, 320, 30, 20, 60 },
            Line { info->description2, 24, 320, 30, 20, 90 }, Line { info->cost, 32, 180, 40, 20, 120 } }) {
        const auto& format = line.text->text->defaultTextFormat();
        EXPECT_EQ(format.color, 0xFFFFFFU) << line.text->getText();
        EXPECT_EQ(format.align, TextFormatAlign::Left) << line.text->getText();
        EXPECT_EQ(format.size, line.size) << line.text->getText();
        EXPECT_EQ(line.text->text->boxWidth(), line.width) << line.text->getText();
        EXPECT_EQ(line.text->text->boxHeight(), line.height) << line.text->getText();
        EXPECT_EQ(line.text->artwork->x(), line.x) << line.text->getText();
        EXPECT_EQ(line.text->artwork->y(), line.y) << line.text->getText();
    }
    EXPECT_TRUE(info->actionButton->isShort);
    EXPECT_EQ(info->actionButton->artwork->x(), 275);
    EXPECT_EQ(info->actionButton->artwork->y(), 150);
    EXPECT_EQ(info->locationIcon->artwork->x(), 35);
    EXPECT_EQ(info->locationIcon->artwork->y(), 35);
    EXPECT_EQ(info->locationIcon->location, site(HOY));

    // The panel's graphics hold two shapes; the second is filled from a bitmap and measures 360 by
    // 180.
    const auto& shapes = info->panel->artwork->graphics().shapes();
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(shapes[1].fill.kind, pf::display::FillStyle::Kind::Bitmap);
    EXPECT_EQ(shapes[1].box.width, 360);
    EXPECT_EQ(shapes[1].box.height, 180);

    // This is the drawing order: the panel at the back, then the icon and texts, with the button
    // on top.
    const std::vector<std::shared_ptr<pf::display::DisplayObject>> order { info->panel->artwork,
        info->locationIcon->artwork, info->title->artwork, info->description1->artwork, info->description2->artwork,
        info->cost->artwork, info->actionButton->artwork };
    EXPECT_EQ(info->centered->children(), order);
    EXPECT_EQ(info->artwork->getChildAt(0), info->centered);
    // The container is moved up and left by half its size, rounded half up, so the panel's middle
    // sits on its origin. A width of 360 gives x = -180.
    EXPECT_EQ(info->centered->x(), -std::floor(info->centered->width() / 2 + 0.5));
    EXPECT_EQ(info->centered->y(), -std::floor(info->centered->height() / 2 + 0.5));
}

TEST_F(MapInfoPanelUITest, TheButtonAsksToBuyASiteForSaleAndToViewAnOwnedEstate)
{
    info->setupForSale(site(CARDIFF));
    pressActionButton();
    info->setupForEstate(buyEstate(HOY));
    pressActionButton();
    // Each press sends exactly one request, in press order. The sale request names the site row,
    // and the view request names the estate.
    EXPECT_EQ(requests, (std::vector<std::string> { "requestPurchaseEstateAt Cardiff", "requestEstateScreen Hoy" }));
}

// Setting up again must reuse the existing parts: the child counts and shape count stay at 7, 1
// and 2 after three setups.
TEST_F(MapInfoPanelUITest, SettingUpAgainReusesEveryPart)
{
    info->setupForSale(site(HOY));
    info->setupForEstate(buyEstate(CARDIFF));
    info->setupForSale(site(DAWYCK));
    EXPECT_EQ(info->centered->numChildren(), 7);
    EXPECT_EQ(info->artwork->numChildren(), 1);
    EXPECT_EQ(info->panel->artwork->graphics().shapes().size(), 2U);
}

// Pressing the panel's copy of the marker leaves its face on the up image and sends no request.
TEST_F(MapInfoPanelUITest, TheMarkerCopyIgnoresThePointer)
{
    info->setupForSale(site(HOY));
    auto& face = *info->locationIcon->buttonBitmap;
    app.clickOn(face);
    app.stepSeconds(0.15);
    EXPECT_TRUE(shows(face, "img/button/button_circle_up.png"));
    EXPECT_TRUE(requests.empty());
}

// Each null call must throw its exact message and leave the earlier location and texts unchanged.
TEST_F(MapInfoPanelUITest, NullsAreRefusedAndChangeNothing)
{
    info->setupForSale(site(HOY));
    auto before = texts();
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        { [this] { info->setupForEstate(nullptr); }, "Cannot display map info for a null estate." },
        { [this] { info->setupForSale(nullptr); }, "Cannot display map info for a null location." },
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(info->location, site(HOY));
        EXPECT_EQ(texts(), before);
    }
}

// fadeOut reaches alpha 0 and hides the panel within 0.3 s. fadeIn shows the panel at once from
// alpha 0; it is partly visible after 0.2 s and fully opaque after 0.4 s.
TEST_F(MapInfoPanelUITest, FadesHideAndShowThePanel)
{
    info->setupForSale(site(HOY));
    info->fadeOut();
    app.stepSeconds(0.3);
    EXPECT_DOUBLE_EQ(info->artwork->alpha(), 0);
    EXPECT_FALSE(info->get_visible());

    info->fadeIn();
    EXPECT_TRUE(info->get_visible());
    EXPECT_DOUBLE_EQ(info->artwork->alpha(), 0);
    app.stepSeconds(0.2);
    EXPECT_GT(info->artwork->alpha(), 0);
    app.stepSeconds(0.2);
    EXPECT_DOUBLE_EQ(info->artwork->alpha(), 1);
}

} // namespace
} // namespace maid::test
