/*
 * Fills the map's info panel in one of two modes. For an owned estate, `setupForEstate` uses the
 * estate's value, and the button asks for its estate screen. For a site for sale, `setupForSale`
 * prices the site through the reused `temporaryEstate`, and the button asks to buy it. Both modes
 * run `showSite` and then `showDetails`. `showDetails` writes the text lines, rebinds the single
 * button to a member-function handler through a weak pointer, gathers every part under `centered`
 * and centres it on the origin.
 */
#include "game/ui/MapInfoPanelUI.h"

#include "game/controller/EventBus.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/MoneyText.h"
#include "game/ui/Palette.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

namespace {

void showLine(TextUI& line, const std::string& text, double fontSize, double width, double height, double x, double y)
{
    // Every line is white and left-aligned; only its size, box and position differ.
    line.setup(text, palette::WHITE).align("left").fontSize(fontSize).size(width, height).move(x, y);
}

std::string describeType(const MapLocationRow& location)
{
    // A site without an estate type cannot be described, so it throws with the site's name.
    auto type = location.get_estate();
    if (!type)
        throw std::runtime_error("The site " + location.name + " has no estate type to describe.");
    // For example, a type named Manor with 12 rooms gives "Manor, 12 rooms.".
    return type->name + ", " + pf::rt::formatInt(type->rooms) + " rooms.";
}

} // namespace

MapInfoPanelUI::MapInfoPanelUI()
    : temporaryEstate(std::make_shared<Estate>())
{
    // `showSite` redraws the panel textured at 360 by 180 on every fill.
    panel->setup(400, 250);
}

pf::tween::TweenHandle MapInfoPanelUI::fadeOut()
{
    return pf::tween::tween(artwork, FADE_OUT_SECONDS, { { "alpha", 0 } });
}

pf::tween::TweenHandle MapInfoPanelUI::fadeIn()
{
    // Setting alpha to 0 first makes each fade start from transparent, even if a fade-out was cut
    // short.
    pf::tween::apply(artwork, { { "alpha", 0 } });
    return pf::tween::tween(artwork, FADE_IN_SECONDS, { { "alpha", 1 } });
}

// The button is bound to this only in estate mode, where `estate` is set.
void MapInfoPanelUI::onActionEnterEstate(const Dynamic&) { EventBus::requestEstateScreen.dispatch(estate); }

void MapInfoPanelUI::onActionPurchase(const Dynamic&) { EventBus::requestPurchaseEstateAt.dispatch(location); }

void MapInfoPanelUI::setupForEstate(std::shared_ptr<Estate> owned)
{
    if (!owned)
        throw std::runtime_error("Cannot display map info for a null estate.");
    estate = std::move(owned);
    // The location comes from the estate, so `showSite` and `showDetails` read `location` the same
    // way in both modes.
    location = estate->getLocation();
    showSite();
    showDetails("Location Owned", estate->calculateValue(), "View Estate", &MapInfoPanelUI::onActionEnterEstate);
}

void MapInfoPanelUI::setupForSale(std::shared_ptr<MapLocationRow> site)
{
    if (!site)
        throw std::runtime_error("Cannot display map info for a null location.");
    location = std::move(site);
    // Clears any estate from an earlier fill, so the panel does not keep pointing at it.
    estate = nullptr;
    showSite();
    // Set up anew at this site each time, so `calculateValue` gives the sale price.
    temporaryEstate->setup(location, nullptr);
    showDetails("Location for Sale", temporaryEstate->calculateValue(), "Purchase", &MapInfoPanelUI::onActionPurchase);
}

void MapInfoPanelUI::showSite()
{
    panel->setupTextured(PANEL_WIDTH, PANEL_HEIGHT);
    // With no action and the pointer disabled, the marker copy is only a picture; pressing it does
    // nothing.
    locationIcon->setupMarker(location, nullptr);
    locationIcon->move(35, 35);
    locationIcon->artwork->setMouseEnabled(false);
}

void MapInfoPanelUI::showDetails(const std::string& heading, double value, const std::string& label, Handler handler)
{
    showLine(*title, heading, 32, 300, 40, 70, 10);
    showLine(*description1, location->name, 24, 320, 30, 20, 60);
    showLine(*description2, describeType(*location), 24, 320, 30, 20, 90);
    showLine(*cost, dollars(value), 32, 180, 40, 20, 120);

    // A weak pointer, so the button does not keep the panel alive; a press after it is freed is
    // ignored.
    std::weak_ptr<MapInfoPanelUI> self = weakSelf<MapInfoPanelUI>();
    actionButton
        ->setup(
            label,
            [self, handler](const Dynamic& button) {
                // Calls whichever member handler this fill chose, on the panel that still exists.
                if (auto panelUI = self.lock())
                    ((*panelUI).*handler)(button);
            },
            true)
        .move(275, 150);

    for (const auto& part : { panel->artwork, locationIcon->artwork, title->artwork, description1->artwork,
             description2->artwork, cost->artwork, actionButton->artwork })
        centered->addChild(part);
    // The parts are laid out from the panel's corner; centring `centered` puts their middle on the
    // component's position.
    artwork->addChild(centered);
    center(*centered);
}

} // namespace maid
