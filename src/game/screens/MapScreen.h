#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <memory>
#include <vector>

namespace maid {

class Estate;
class IconButtonUI;
class MapInfoPanelUI;
class MapLocationRow;
class MapMarkerUI;
class MapRow;
class SaveGame;
class TextUI;

// One map at a time with a marker for each of its locations. A location either opens a more
// detailed map, remembered so that the back icon climbs up again, or is an estate site, whose
// panel offers to view the owned estate or to buy the site. At the top of the climb the back
// icon leaves for the current estate, or the continue hub without one.
class MapScreen : public Screen {
public:
    static constexpr int WORLD_MAP_ID = 1;
    static constexpr double TITLE_SLIDE_SECONDS = 0.4;
    static constexpr double TITLE_X = 20;
    static constexpr double TITLE_Y = 15;
    static constexpr double TITLE_SLIDE_FROM_X = 120;
    static constexpr double PANEL_MARGIN = 20;

    void setup() override;

    // A press on the bare map or background fades the panel away.
    void onBackgroundMouseDown(const std::shared_ptr<pf::display::Event>& event);
    void showOwnedLocation(const std::shared_ptr<Estate>& estate);
    void showLocationForSale(const std::shared_ptr<MapLocationRow>& location);
    // Descends into a linked map, or opens the panel of an estate site; other locations do nothing.
    void onMarkerSelected(const Dynamic& marker);
    // The back icon: the map descended from, else the current estate, else the continue hub.
    void checkMapHistory(const Dynamic& sender);
    // Shows the map (none: the World map, leaving no current estate) with a marker per location.
    void showMap(std::shared_ptr<MapRow> map, bool resetHistory = true);
    void animateTitle();

    const std::shared_ptr<pf::display::Bitmap> mapBitmap { std::make_shared<pf::display::Bitmap>() };
    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<TextUI> textMapName;
    // In table order.
    std::vector<std::shared_ptr<MapMarkerUI>> mapLocationMarkers;
    std::shared_ptr<MapInfoPanelUI> infoPanel;
    // The maps to climb back to, the most recent last.
    std::vector<std::shared_ptr<MapRow>> mapHistory;

private:
    std::shared_ptr<MapScreen> self();
    static SaveGame& playedGame();
    void removeMarkers();
    void addMarkersOf(const std::shared_ptr<MapRow>& map);
    // Places the filled panel in the top-right corner, fades it in and brings it above the markers.
    void openInfoPanel();
};

} // namespace maid
