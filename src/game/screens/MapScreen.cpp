/*
 * Shows one map at a time: its picture, its title and a marker for each location that the location
 * table places on it. Pressing a marker either descends into a linked map, pushing the map it sits
 * on onto mapHistory, or opens the info panel of an estate site. The back icon pops mapHistory,
 * and once it is empty leaves for the game's current estate or the continue hub. The panel is
 * hidden on every map change and fades out on a press on the bare screen. setup must run before
 * showMap, which uses the panel, the title and the bitmap.
 */
#include "game/screens/MapScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"
#include "game/provider/EstateProvider.h"
#include "game/screens/BackButton.h"
#include "game/tables/MapLocationTable.h"
#include "game/tables/MapTable.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MapInfoPanelUI.h"
#include "game/ui/MapMarkerUI.h"
#include "game/ui/Palette.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

namespace {

// Row 0 of the map and estate type tables stands for none.
template <class Row> bool isSet(const std::shared_ptr<Row>& row) { return row && row->get_id() != 0; }

} // namespace

std::shared_ptr<MapScreen> MapScreen::self() { return std::static_pointer_cast<MapScreen>(shared_from_this()); }

SaveGame& MapScreen::playedGame()
{
    auto game = Main::activeGame();
    // Throws instead of returning null, so callers can use the game directly.
    if (!game)
        throw std::runtime_error("The map needs a game being played.");
    return *game;
}

void MapScreen::setup()
{
    setBackground("img/background/background_plain.png");
    // The back icon goes through checkMapHistory rather than leaving the screen straight away.
    backButton = makeBackButton(Listener::weakMethod(self(), &MapScreen::checkMapHistory));
    textMapName = TextUI::makeFor("Map Name", palette::WHITE);
    textMapName->fontSize(44).align("left").size(450, 65);
    textMapName->move(TITLE_X, TITLE_Y);
    infoPanel = std::make_shared<MapInfoPanelUI>();

    // The map picture is added first, so the title, the panel and the markers added later sit in
    // front of it.
    artwork->addChild(mapBitmap);
    artwork->addChild(backButton->artwork);
    artwork->addChild(textMapName->artwork);
    artwork->addChild(infoPanel->artwork);

    // The lambda captures a weak pointer, so the listener held by the screen's own artwork does
    // not keep the screen alive.
    std::weak_ptr<MapScreen> weak = self();
    artwork->addEventListener(pf::display::MouseEvent::MOUSE_DOWN, [weak](const auto& event) {
        if (auto screen = weak.lock())
            screen->onBackgroundMouseDown(event);
    });
}

void MapScreen::onBackgroundMouseDown(const std::shared_ptr<pf::display::Event>& event)
{
    // The map picture and the background take no presses of their own, so they reach here as
    // presses on the screen itself; markers, panel, title and back icon are targets themselves.
    if (event->target() == artwork.get())
        infoPanel->fadeOut();
}

void MapScreen::showOwnedLocation(const std::shared_ptr<Estate>& estate)
{
    infoPanel->setupForEstate(estate);
    openInfoPanel();
}

void MapScreen::showLocationForSale(const std::shared_ptr<MapLocationRow>& location)
{
    infoPanel->setupForSale(location);
    openInfoPanel();
}

void MapScreen::openInfoPanel()
{
    // The point is treated as the panel's centre: x = WIDTH - half width - 20 puts its right edge
    // 20 in from the screen edge, and y puts its top 20 down.
    infoPanel->move(
        WIDTH - infoPanel->artwork->width() / 2 - PANEL_MARGIN, infoPanel->artwork->height() / 2 + PANEL_MARGIN);
    infoPanel->show();
    infoPanel->fadeIn();
    artwork->addChild(infoPanel->artwork);
}

void MapScreen::onMarkerSelected(const Dynamic& marker)
{
    auto pressed = marker.as<MapMarkerUI>();
    if (!pressed)
        return;
    auto location = pressed->location;
    // A link takes precedence over an estate. The map pushed is the map the marker sits on, which
    // the back icon returns to.
    if (isSet(location->get_link())) {
        mapHistory.push_back(location->get_map());
        showMap(location->get_link(), false);
    } else if (isSet(location->get_estate())) {
        // The site counts as owned when the provider has an estate at this location id; otherwise
        // it is offered for sale.
        if (auto owned = Main::estateProvider->getEstateByLocation(location->get_id()))
            showOwnedLocation(owned);
        else
            showLocationForSale(location);
    }
}

void MapScreen::checkMapHistory(const Dynamic&)
{
    if (!mapHistory.empty()) {
        auto last = mapHistory.back();
        mapHistory.pop_back();
        showMap(last, false);
    } else if (auto estate = playedGame().currentEstate) {
        EventBus::requestEstateScreen.dispatch(estate);
    } else {
        // This screen itself is the payload.
        EventBus::requestContinueScreen.dispatch(shared_from_this());
    }
}

void MapScreen::showMap(std::shared_ptr<MapRow> map, bool resetHistory)
{
    // The default clears the history. Descending and climbing back pass false to keep it.
    if (resetHistory)
        mapHistory.clear();
    removeMarkers();
    infoPanel->hide();
    // No map means the World map. Clearing the current estate makes the back icon at the top lead
    // to the continue hub.
    if (!map) {
        map = Main::dataModel().MAP->getRowCast(WORLD_MAP_ID);
        playedGame().currentEstate = nullptr;
    }
    mapBitmap->setBitmapData(pf::assets::Assets::getBitmapData(AssetRow::pathOf(map->get_asset())));
    textMapName->setText(map->title);
    addMarkersOf(map);
    animateTitle();
}

void MapScreen::removeMarkers()
{
    // Each marker's artwork is detached from the screen before the marker is dropped.
    while (!mapLocationMarkers.empty()) {
        artwork->removeChild(mapLocationMarkers.back()->artwork);
        mapLocationMarkers.pop_back();
    }
}

void MapScreen::addMarkersOf(const std::shared_ptr<MapRow>& map)
{
    auto action = Listener::weakMethod(self(), &MapScreen::onMarkerSelected);
    // Every location row is scanned on each map change. Rows that are not MapLocationRow, or that
    // belong to another map (compared by row pointer), are skipped.
    for (const auto& row : Main::dataModel().MAP_LOCATION->get_rowList()) {
        auto location = std::dynamic_pointer_cast<MapLocationRow>(row);
        if (!location || location->get_map() != map)
            continue;
        auto marker = std::make_shared<MapMarkerUI>();
        marker->setupMarker(location, action);
        artwork->addChild(marker->artwork);
        mapLocationMarkers.push_back(marker);
    }
}

void MapScreen::animateTitle()
{
    // The title first jumps 100 to the right of its place and turns transparent, then slides back
    // over 0.4 s while fading in, easing out.
    pf::tween::apply(textMapName->artwork, { { "x", TITLE_SLIDE_FROM_X }, { "y", TITLE_Y }, { "alpha", 0 } });
    pf::tween::tween(textMapName->artwork, TITLE_SLIDE_SECONDS, { { "x", TITLE_X }, { "y", TITLE_Y }, { "alpha", 1 } })
        .ease(pf::tween::Quad::easeOut);
}

} // namespace maid
