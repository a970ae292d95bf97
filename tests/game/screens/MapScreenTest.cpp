// The map screen through the real start-up: descending through linked maps and climbing back
// with the back icon to where the player came from, the markers of every map, the panel of an
// estate site, and buying a site.
#include "game/screens/MapScreen.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/RequestLog.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MapInfoPanelUI.h"
#include "game/ui/MapMarkerUI.h"
#include "game/ui/TextUI.h"

#include <cmath>

namespace maid::test {
namespace {

// Map ids used by the tests, and the asset id the test expects on the marker of an owned site.
constexpr int32_t WORLD = 1;
constexpr int32_t SOUTH_WALES = 11;
constexpr int32_t OWNED_BADGE_ASSET = 58;

// Fixture that logs the estate, continue and purchase requests sent while the map screen is used.
class MapScreenTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        screen = main->screenSwitcher->screenMaps;
        // Each pair gives the name of the log entry and the signal watched.
        for (auto [name, signal] : { std::pair { "requestEstateScreen", &EventBus::requestEstateScreen },
                 std::pair { "requestContinueScreen", &EventBus::requestContinueScreen },
                 std::pair { "requestPurchaseEstateAt", &EventBus::requestPurchaseEstateAt } })
            log.watch(name, *signal);
    }

    // A new game owning the household at Brides Bay, which the estate screen shows.
    std::shared_ptr<SaveGame> newGame()
    {
        EventBus::requestNewGame.dispatch();
        // Buying the Brides Bay site gives the game its first estate; the log is cleared
        // afterwards so each test sees only its own requests.
        EventBus::requestPurchaseEstateAt.dispatch(site(BRIDES_BAY));
        log.entries.clear();
        return Main::saves->activeGame;
    }
    static std::shared_ptr<MapLocationRow> site(int32_t id) { return Main::dataModel().MAP_LOCATION->getRowCast(id); }
    static std::shared_ptr<MapRow> map(int32_t id) { return Main::dataModel().MAP->getRowCast(id); }
    // The ids of the locations on the map, in table order.
    static std::vector<int32_t> locationsOn(int32_t mapId)
    {
        std::vector<int32_t> ids;
        // Locations are found by scanning the whole location table for rows with the matching
        // mapId, keeping table order, which is the order the markers are expected in.
        for (const auto& row : Main::dataModel().MAP_LOCATION->get_rowList())
            if (std::dynamic_pointer_cast<MapLocationRow>(row)->mapId == mapId)
                ids.push_back(row->get_id());
        return ids;
    }
    std::vector<int32_t> markerIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& marker : screen->mapLocationMarkers)
            ids.push_back(marker->location->get_id());
        return ids;
    }
    std::vector<int32_t> historyIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& shown : screen->mapHistory)
            ids.push_back(shown->get_id());
        return ids;
    }
    std::shared_ptr<MapMarkerUI> marker(int32_t locationId) const
    {
        for (const auto& shown : screen->mapLocationMarkers)
            if (shown->location->get_id() == locationId)
                return shown;
        // Throwing makes a missing marker fail the test and name its id.
        throw std::runtime_error("No marker for location " + std::to_string(locationId));
    }
    void pressMarker(int32_t locationId) { click(*marker(locationId)); }
    void pressBack() { click(*screen->backButton); }
    std::string title() const { return screen->textMapName->getText(); }
    bool panelShown() const { return screen->infoPanel->artwork->isShown(); }

    std::shared_ptr<MapScreen> screen;
    RequestLog log;
};

TEST_F(MapScreenTest, WithoutAMapTheWorldShowsAndTheBackIconClimbsEveryMapDescendedToTheContinueHub)
{
    auto game = newGame();
    ASSERT_TRUE(game->currentEstate);
    // With a button as payload the screen shows the world map and clears the game's current
    // estate.
    EventBus::requestMapScreen.dispatch(ButtonUI::make()); // the continue hub's button
    ASSERT_EQ(shownScreen(), screen);
    EXPECT_EQ(title(), "The World");
    EXPECT_EQ(markerIds(), locationsOn(WORLD));
    EXPECT_FALSE(game->currentEstate);

    const struct {
        int32_t location;
        int32_t map;
        const char* title;
    } descent[] = { { 1, 2, "Europe" }, { 2, 3, "Great Britain & Ireland" }, { 12, SOUTH_WALES, "South Wales" } };
    for (const auto& step : descent) {
        SCOPED_TRACE(step.title);
        auto left = screen->mapLocationMarkers;
        pressMarker(step.location);
        EXPECT_EQ(title(), step.title);
        EXPECT_EQ(markerIds(), locationsOn(step.map));
        // Markers of the map just left are removed from the display, and the new ones are added
        // straight to the screen's artwork.
        for (const auto& gone : left)
            EXPECT_EQ(gone->artwork->parent(), nullptr);
        for (const auto& shown : screen->mapLocationMarkers)
            EXPECT_EQ(shown->artwork->parent(), screen->artwork.get());
        if (step.map == 2) {
            pressMarker(3); // France leads nowhere and is no site
            EXPECT_EQ(title(), "Europe");
            EXPECT_FALSE(panelShown());
        }
    }
    // The history holds the maps descended from, not the one shown: 1, 2 and 3, while South Wales
    // (11) is shown.
    EXPECT_EQ(historyIds(), (std::vector<int32_t> { 1, 2, 3 }));

    // Each back press climbs one map; pressing back on the world, with the history empty, sends
    // the continue screen request with the map screen as its payload.
    for (const char* above : { "Great Britain & Ireland", "Europe", "The World" }) {
        pressBack();
        EXPECT_EQ(title(), above);
    }
    EXPECT_TRUE(log.entries.empty());
    pressBack();
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenContinue);
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestContinueScreen" });
    EXPECT_EQ(log.entries[0].payload.as<MapScreen>(), screen);
}

TEST_F(MapScreenTest, TheMapOfTheEstateStartsAFreshClimbThatLeadsBackToTheEstate)
{
    auto game = newGame();
    auto estate = game->currentEstate;
    // Given the world map as payload, the screen keeps the estate and records the world in its
    // history once a marker is pressed.
    EventBus::requestMapScreen.dispatch(map(WORLD));
    pressMarker(1);
    ASSERT_EQ(historyIds(), std::vector<int32_t> { WORLD });
    EXPECT_EQ(game->currentEstate, estate); // a map given keeps the estate

    EventBus::requestGamePause.dispatch();
    // Opening again with a map starts with an empty history, so one back press returns to the
    // estate screen for the estate held.
    EventBus::requestMapScreen.dispatch(map(SOUTH_WALES));
    EXPECT_EQ(title(), "South Wales");
    EXPECT_TRUE(screen->mapHistory.empty());
    pressBack();
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestEstateScreen" });
    EXPECT_EQ(log.entries[0].payload.as<Estate>(), estate);
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenEstate);
}

TEST_F(MapScreenTest, EveryMapShowsItsPictureAndTitleAndAMarkerOnEachOfItsLocations)
{
    newGame();
    EventBus::requestMapScreen.dispatch();
    // Every map row except id 0 is shown in turn.
    for (const auto& row : Main::dataModel().MAP->get_rowList()) {
        if (row->get_id() == 0)
            continue;
        auto shown = std::dynamic_pointer_cast<MapRow>(row);
        SCOPED_TRACE(shown->title);
        screen->showMap(shown, false);
        EXPECT_EQ(title(), shown->title);
        EXPECT_EQ(screen->mapBitmap->bitmapData(), pf::assets::Assets::getBitmapData(shown->get_asset()->path));
        EXPECT_EQ(markerIds(), locationsOn(shown->get_id())); // none on maps 9, 13, 14 and 17
        for (const auto& placed : screen->mapLocationMarkers) {
            EXPECT_EQ(placed->artwork->x(), placed->location->x);
            EXPECT_EQ(placed->artwork->y(), placed->location->y);
        }
    }
    // The title slides in from the right.
    const auto& heading = *screen->textMapName->artwork;
    // After the last map is shown, the title starts 100 px right of its place and transparent; 0.4
    // s brings it to x 20 at full alpha.
    EXPECT_EQ(heading.x(), 120);
    EXPECT_EQ(heading.alpha(), 0);
    app.stepSeconds(0.4);
    EXPECT_EQ(heading.x(), 20);
    EXPECT_EQ(heading.y(), 15);
    EXPECT_EQ(heading.alpha(), 1);
}

TEST_F(MapScreenTest, ASiteOpensThePanelInTheTopRightCornerUntilTheBareMapIsPressed)
{
    auto game = newGame();
    EventBus::requestMapScreen.dispatch(map(SOUTH_WALES));
    app.stepSeconds(0.6);
    const auto& panel = *screen->infoPanel;
    EXPECT_FALSE(panelShown());

    pressMarker(BRIDES_BAY);
    EXPECT_EQ(panel.title->getText(), "Location Owned");
    EXPECT_EQ(panel.actionButton->textField->text(), "View Estate");
    EXPECT_EQ(panel.estate, game->estates.at(0));
    // The panel is the screen's last child, so it is drawn above the markers.
    EXPECT_EQ(screen->artwork->children().back(), panel.artwork); // above the markers
    // The panel's centre sits 20 px in from the right and top; a panel 300 wide on the 960-wide
    // stage gives x = floor(960 - 150 - 20 + 0.5) = 790.
    EXPECT_EQ(panel.artwork->x(), std::floor(960 - panel.artwork->width() / 2 - 20 + 0.5));
    EXPECT_EQ(panel.artwork->y(), std::floor(panel.artwork->height() / 2 + 20 + 0.5));
    app.stepSeconds(0.4);
    EXPECT_EQ(panel.artwork->alpha(), 1);

    pressMarker(CARDIFF);
    EXPECT_EQ(panel.title->getText(), "Location for Sale");
    EXPECT_EQ(panel.actionButton->textField->text(), "Purchase");
    // A site for sale keeps its location row rather than an estate.
    EXPECT_EQ(panel.location, site(CARDIFF));
    app.stepSeconds(0.4);

    // Pressing the panel itself leaves it shown; only a press on the bare map hides it, checked
    // after 0.35 s of play.
    click(*panel.panel); // the panel takes its own presses
    EXPECT_TRUE(panelShown());
    app.click(300, 450); // bare map
    app.stepSeconds(0.35);
    EXPECT_FALSE(panelShown());
    // The hidden panel keeps its last content and stays attached to the screen.
    EXPECT_EQ(panel.title->getText(), "Location for Sale");
    EXPECT_EQ(panel.artwork->parent(), screen->artwork.get());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MapScreenTest, PurchaseBuysTheSiteShowsItsEstateAndTheMapThenShowsItOwned)
{
    auto game = newGame();
    const double money = game->money;
    EventBus::requestMapScreen.dispatch(map(SOUTH_WALES));
    pressMarker(CARDIFF);
    // The expected price is the value of the temporary estate the panel built for the site before
    // the purchase.
    const double price = screen->infoPanel->temporaryEstate->calculateValue();
    click(*screen->infoPanel->actionButton);

    // The purchase's own request is served first, inside the request to buy.
    ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestEstateScreen", "requestPurchaseEstateAt" }));
    EXPECT_EQ(log.entries[1].payload.as<MapLocationRow>(), site(CARDIFF));
    ASSERT_EQ(game->estates.size(), 2u);
    auto bought = game->estates[1];
    EXPECT_EQ(bought->getId(), CARDIFF);
    EXPECT_EQ(log.entries[0].payload.as<Estate>(), bought);
    // The game's money falls by exactly that value.
    EXPECT_EQ(game->money, money - price);
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenEstate);

    EventBus::requestMapScreen.dispatch(map(SOUTH_WALES));
    // After the purchase the Cardiff marker shows the owned badge, and pressing it puts the bought
    // estate in the panel.
    EXPECT_EQ(marker(CARDIFF)->statusBitmap->bitmapData(),
        pf::assets::Assets::getBitmapData(Main::getAsset(OWNED_BADGE_ASSET)->path));
    pressMarker(CARDIFF);
    EXPECT_EQ(screen->infoPanel->estate, bought);
    log.entries.clear();
    click(*screen->infoPanel->actionButton); // "View Estate"
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestEstateScreen" });
    EXPECT_EQ(log.entries[0].payload.as<Estate>(), bought);
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenEstate);
}

} // namespace
} // namespace maid::test
