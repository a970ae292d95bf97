#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/MapMarkerUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/TextUI.h"

#include <memory>
#include <string>

namespace maid {

class Estate;
class MapLocationRow;

// The map's panel for one estate site: a copy of its marker, whether it is owned or for sale,
// its name, type, rooms and value, and one button that views the owned estate or buys the
// site. The map screen fills it again for every site pressed; its parts are made once.
class MapInfoPanelUI : public BaseUI {
public:
    static constexpr int PANEL_WIDTH = 360;
    static constexpr int PANEL_HEIGHT = 180;
    static constexpr double FADE_OUT_SECONDS = 0.3;
    static constexpr double FADE_IN_SECONDS = 0.4;

    MapInfoPanelUI();

    // Fades the panel away; it is hidden when the fade ends.
    virtual pf::tween::TweenHandle fadeOut();
    // Fades the panel in from nothing, showing it.
    virtual pf::tween::TweenHandle fadeIn();
    // Asks for the estate screen of the owned estate shown.
    virtual void onActionEnterEstate(const Dynamic& button);
    // Asks to buy the site shown.
    virtual void onActionPurchase(const Dynamic& button);
    virtual void setupForEstate(std::shared_ptr<Estate> owned);
    virtual void setupForSale(std::shared_ptr<MapLocationRow> site);

    std::shared_ptr<MapLocationRow> location;
    // Null while a site for sale is shown.
    std::shared_ptr<Estate> estate;
    // Re-used to price every site for sale.
    const std::shared_ptr<Estate> temporaryEstate;
    // Holds every part, its middle on the component's origin.
    const std::shared_ptr<pf::display::Sprite> centered { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<PanelUI> panel { std::make_shared<PanelUI>() };
    const std::shared_ptr<MapMarkerUI> locationIcon { std::make_shared<MapMarkerUI>() };
    const std::shared_ptr<TextUI> title { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> description1 { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> description2 { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> cost { std::make_shared<TextUI>() };
    const std::shared_ptr<ButtonUI> actionButton { std::make_shared<ButtonUI>() };

private:
    using Handler = void (MapInfoPanelUI::*)(const Dynamic&);

    // The panel and the marker copy of `location`.
    void showSite();
    // The texts and the button, then everything centred on the origin.
    void showDetails(const std::string& heading, double value, const std::string& label, Handler handler);
};

} // namespace maid
