// The agency selection screen through the real start-up: the grid of agency shields, choosing
// one (the arrow in its place, the agency described), choosing another, what the arrow and the
// back icon ask for, and every entry starting without a choice.
#include "game/screens/ShieldSelectScreen.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/RequestLog.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/ShieldUI.h"
#include "game/ui/TextUI.h"

#include <cmath>

namespace maid::test {
namespace {

// Fixture that runs the real start-up to a new game with an estate bought at BRIDES_BAY, then
// shows the agency screen and keeps it in `screen`.
class ShieldSelectScreenTest : public GameFixture {
protected:
    // The steps run in a fixed order: a new game is requested, then the estate is bought, then the
    // game is announced as started, and only then is the agency screen asked for. Watching starts
    // last, so `log` holds only the requests a test causes, which the empty check in the first
    // test relies on.
    void SetUp() override
    {
        GameFixture::SetUp();
        screen = main->screenSwitcher->screenShieldSelect;
        EventBus::requestNewGame.dispatch();
        EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(BRIDES_BAY));
        EventBus::newGameStarted.dispatch(Main::saves->activeGame);
        EventBus::requestShieldSelectScreen.dispatch(); // as the estate screen's agency button asks
        for (auto [name, signal] : { std::pair { "requestHiringScreen", &EventBus::requestHiringScreen },
                 std::pair { "requestEstateScreen", &EventBus::requestEstateScreen } })
            log.watch(name, *signal);
    }

    // The shields in the order of the agency table (the screen keeps the one made last first).
    std::vector<std::shared_ptr<ShieldUI>> shieldsInTableOrder() const
    {
        // The reverse iterators turn the screen's newest-first list back into table order, so
        // agency 0's shield, which sits at the back of `screen->shields`, comes out first.
        return { screen->shields.rbegin(), screen->shields.rend() };
    }
    // A shield reports its click at once.
    std::shared_ptr<ShieldUI> choose(size_t agencyIndex)
    {
        // `at` throws for an index past the last shield instead of reading beyond the list.
        auto shield = shieldsInTableOrder().at(agencyIndex);
        // The click waits until presses act on this artwork, so it is not lost to the screen's
        // start-up.
        waitUntilPressesActOn(*shield->artwork);
        app.clickOn(*shield->artwork);
        return shield;
    }
    static std::shared_ptr<pf::display::BitmapData> picture(const std::string& path)
    {
        return pf::assets::Assets::getBitmapData(path);
    }
    std::vector<std::shared_ptr<BubbleCircleUI>> skillCircles() const
    {
        // This order (first, second, third) matches the colour and icon arrays the choosing test
        // compares against.
        return { screen->skillCircle1, screen->skillCircle2, screen->skillCircle3 };
    }
    // Checks the resting state: no shield held, the placeholder name and text, the question-mark
    // icon, a hidden arrow that takes no clicks, and hidden skill circles. It is checked both on
    // first entry and again after re-entry.
    void expectNothingChosen() const
    {
        EXPECT_FALSE(screen->selectedShield);
        EXPECT_EQ(screen->textSelectedShieldName->getText(), "No shield selected");
        EXPECT_EQ(screen->textSelectedDescription->getText(),
            "Each of the available agencys has a specialism for certain types of maids.");
        EXPECT_EQ(screen->shieldCircle->icon->bitmap->bitmapData(), picture("img/icon/shield_question.png"));
        EXPECT_FALSE(screen->forwardButton->artwork->visible());
        EXPECT_FALSE(screen->forwardButton->artwork->mouseEnabled());
        for (const auto& circle : skillCircles())
            EXPECT_FALSE(circle->artwork->visible());
    }

    // Taken from the screen switcher in SetUp, so it is the same screen object across every entry.
    std::shared_ptr<ShieldSelectScreen> screen;
    RequestLog log;
};

TEST_F(ShieldSelectScreenTest, TheAgenciesStandInThreeRowsOfFourBesideTheDescriptionWithNothingChosen)
{
    ASSERT_EQ(shownScreen(), screen);
    auto agencies = Main::dataModel().AGENCY->get_rowList();
    auto shields = shieldsInTableOrder();
    ASSERT_EQ(shields.size(), 12u);
    for (size_t i = 0; i < shields.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shields[i]->agency, agencies[i]);
        // The grid has four columns 140 apart, starting at (80, 85). For example, index 5 is
        // column 1 of row 1, which puts it at (220, 225).
        EXPECT_EQ(shields[i]->artwork->x(), 80 + 140 * static_cast<double>(i % 4));
        EXPECT_EQ(shields[i]->artwork->y(), 85 + 140 * static_cast<double>(i / 4));
        EXPECT_EQ(shields[i]->artwork->parent(), screen->artwork.get());
    }
    expectNothingChosen();

    const auto& box = *screen->imagePanelBox;
    EXPECT_EQ(box.bitmapData(), picture("img/panel_box_medium.png"));
    // The panel is centred on x 760, with half its width rounded half up.
    EXPECT_EQ(box.x(), 760 - roundHalfUp(box.width() / 2));
    EXPECT_EQ(box.y(), 45);
    EXPECT_EQ(box.alpha(), 0.5);
    const auto& back = *screen->backButton->artwork;
    const struct {
        const char* name;
        const pf::display::DisplayObject& artwork;
        double x, y;
    } placed[] = {
        { "back", back, roundHalfUp(back.width() / 2 + 20), roundHalfUp(540 - back.height() / 2 - 20) },
        { "arrow", *screen->forwardButton->artwork, 760, 470 },
        { "name", *screen->textSelectedShieldName->artwork, 760 - 170, 50 },
        { "description", *screen->textSelectedDescription->artwork, 760 - 165, 150 },
        { "agency circle", *screen->shieldCircle->artwork, 760, 320 },
        { "first skill", *screen->skillCircle1->artwork, 690, 390 },
        { "second skill", *screen->skillCircle2->artwork, 760, 390 },
        { "third skill", *screen->skillCircle3->artwork, 830, 390 },
    };
    for (const auto& [name, artwork, x, y] : placed) {
        EXPECT_EQ(artwork.x(), x) << name;
        EXPECT_EQ(artwork.y(), y) << name;
    }
    const auto& children = screen->artwork->children();
    const std::shared_ptr<pf::display::DisplayObject> below[] = { screen->background, screen->imagePanelBox,
        screen->shieldCircle->artwork, screen->textSelectedShieldName->artwork,
        screen->textSelectedDescription->artwork, screen->skillCircle1->artwork, screen->skillCircle2->artwork,
        screen->skillCircle3->artwork, screen->backButton->artwork, screen->forwardButton->artwork };
    // Ten fixed objects come first, then the 12 shields, so the shields are drawn above the panel
    // and circles until a choice moves the arrow to the top.
    ASSERT_EQ(children.size(), std::size(below) + 12);
    for (size_t i = 0; i < std::size(below); ++i)
        EXPECT_EQ(children[i], below[i]) << i;

    // The arrow is not mouse-enabled, so a click where it stands asks for nothing, even after the
    // 0.15 s that a button's delayed action would need.
    app.click(760, 470); // where the hidden arrow stands
    app.stepSeconds(0.15);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ShieldSelectScreenTest, AChosenShieldGivesWayToTheArrowAndItsAgencyIsDescribed)
{
    auto first = choose(0);
    EXPECT_EQ(screen->selectedShield, first);
    const auto& agency = *first->agency;
    EXPECT_EQ(screen->textSelectedShieldName->getText(), agency.name);
    EXPECT_EQ(
        screen->textSelectedDescription->getText(), "Specialises in maids skilled in Service, Gardening, and Cooking.");
    EXPECT_EQ(screen->shieldCircle->icon->bitmap->bitmapData(), picture(agency.get_icon()->path));
    const int colours[] = { 0x9D0758, 0x469E06, 0xD76C31 }; // service, gardening and cooking tasks
    const char* icons[] = { "img/icon/task_service.png", "img/icon/task_gardening.png", "img/icon/task_cooking.png" };
    // 1.3 s lets the chosen shield shrink away and the circles and arrow finish popping in.
    app.stepSeconds(1.3);
    EXPECT_FALSE(first->artwork->visible()); // shrunk away
    EXPECT_EQ(screen->shieldCircle->tweenSize, 60);
    EXPECT_EQ(screen->shieldCircle->fillColour(), 0xEFEFEF);
    auto circles = skillCircles();
    for (size_t i = 0; i < circles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(circles[i]->artwork->visible());
        EXPECT_EQ(circles[i]->artwork->alpha(), 1);
        EXPECT_EQ(circles[i]->fillColour(), colours[i]);
        EXPECT_EQ(circles[i]->tweenSize, 25);
        EXPECT_EQ(circles[i]->icon->bitmap->bitmapData(), picture(icons[i]));
    }
    const auto& arrow = *screen->forwardButton->artwork;
    EXPECT_TRUE(arrow.visible() && arrow.mouseEnabled());
    EXPECT_EQ(arrow.alpha(), 1);
    // The arrow stands 5 above the chosen shield: agency 0's shield is at (80, 85), so the arrow
    // is at (80, 80).
    EXPECT_EQ(arrow.x(), 80);
    EXPECT_EQ(arrow.y(), 80);
    // The arrow is re-added as the last child so it is drawn over the shields.
    EXPECT_EQ(screen->artwork->children().back(), screen->forwardButton->artwork); // above the shields

    auto second = choose(5);
    // 0.7 s lets the first shield grow back to full size while the second one shrinks.
    app.stepSeconds(0.7);
    EXPECT_TRUE(first->artwork->visible()); // grown back
    EXPECT_EQ(first->artwork->alpha(), 1);
    EXPECT_EQ(first->artwork->scaleX(), 1);
    EXPECT_FALSE(second->artwork->visible());
    EXPECT_EQ(arrow.x(), second->artwork->x());
    // For index 5, the shield at (220, 225) puts the arrow at (220, 220).
    EXPECT_EQ(arrow.y(), second->artwork->y() - 5);
    EXPECT_EQ(screen->textSelectedShieldName->getText(), second->agency->name);

    // The arrow sends requestHiringScreen with the agency held at the time of the click, and the
    // switcher then shows the hiring screen for that agency.
    click(*screen->forwardButton);
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestHiringScreen" });
    EXPECT_EQ(log.entries[0].payload.as<AgencyRow>(), second->agency);
    ASSERT_EQ(shownScreen(), main->screenSwitcher->screenHiring);
    EXPECT_EQ(main->screenSwitcher->screenHiring->agency, second->agency);
}

TEST_F(ShieldSelectScreenTest, TheBackIconLeadsToTheEstateAndEveryEntryStartsWithoutAChoice)
{
    // The shields are copied before leaving, because re-entry replaces `screen->shields`.
    auto oldShields = shieldsInTableOrder();
    choose(3);
    app.pressKey(KEY_ESCAPE);
    ASSERT_TRUE(shown<PauseScreen>());
    // Coming back through the game menu counts as a new entry: the choice is cleared and the
    // shields are rebuilt.
    EventBus::requestLastScreen.dispatch(); // the game menu's "Continue"
    ASSERT_EQ(shownScreen(), screen);
    expectNothingChosen();
    for (const auto& old : oldShields) {
        // The old shields are detached from the screen and have no click listeners left, so a
        // stale shield cannot set a choice; there are still exactly 12 current shields.
        EXPECT_EQ(old->artwork->parent(), nullptr);
        EXPECT_EQ(old->clicked.listenerCount(), 0u);
    }
    EXPECT_EQ(screen->shields.size(), 12u);

    choose(2);
    click(*screen->backButton);
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestEstateScreen" });
    // The payload is the back button itself rather than an estate, so the estate screen is asked
    // for with no estate in particular.
    EXPECT_EQ(log.entries[0].payload.as<IconButtonUI>(), screen->backButton); // meaning no estate in particular
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenEstate);
}

} // namespace
} // namespace maid::test
