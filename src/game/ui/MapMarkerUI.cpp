/*
 * Sets up a map marker for one location. It asks the estate provider whether an estate stands
 * there, then picks the icon: the owned estate's type, the link icon, or the site's listed estate
 * type. It sets up the round icon button, puts an owned or for-sale badge on estate sites, and
 * stands the marker at the location's x and y.
 */
#include "game/ui/MapMarkerUI.h"

#include "game/Main.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/provider/EstateProvider.h"
#include "platform/assets/Assets.h"

#include <stdexcept>

namespace maid {

namespace {

std::string iconPathOf(const std::shared_ptr<EstateTypeRow>& type)
{
    // No type gives an empty icon path rather than a throw.
    return type ? AssetRow::pathOf(type->get_icon()) : "";
}

std::shared_ptr<Estate> ownedEstateAt(const MapLocationRow& location)
{
    // Ownership can only be looked up once the game has created its estate provider.
    if (!Main::estateProvider)
        throw std::runtime_error("Cannot tell who owns " + location.name + ": there is no estate provider yet.");
    return Main::estateProvider->getEstateByLocation(location.get_id());
}

} // namespace

void MapMarkerUI::setupMarker(std::shared_ptr<MapLocationRow> shown, Action markerAction)
{
    if (!shown)
        throw std::runtime_error("Cannot setup a MapMarkerUI with a null location");
    location = std::move(shown);
    auto owned = ownedEstateAt(*location);
    // A site counts as an estate site only with no link and a non-zero estate id.
    bool isEstateSite = location->linkId == 0 && location->estateId != 0;

    std::string icon;
    // An owned estate's own type wins over the link and over the site's listed type.
    if (owned)
        icon = iconPathOf(owned->getType());
    else if (location->linkId != 0)
        icon = AssetRow::pathOf(Main::getAsset(LINK_ICON_ASSET));
    else
        icon = iconPathOf(location->get_estate());
    setup(icon, std::move(markerAction), FACE_PREFIX);

    // The badge is chosen here only, so after a purchase the marker must be set up again to show
    // it as owned.
    if (isEstateSite) {
        auto badge = Main::getAsset(owned ? OWNED_BADGE_ASSET : FOR_SALE_BADGE_ASSET);
        statusBitmap->setBitmapData(pf::assets::Assets::getBitmapData(AssetRow::pathOf(badge)));
        statusBitmap->setVisible(true);
        center(*statusBitmap, BADGE_X, BADGE_Y);
        artwork->addChild(statusBitmap);
    } else {
        // Hidden rather than removed, so it does not show on a marker reused for a non-estate
        // location.
        statusBitmap->setVisible(false);
    }
    move(location->x, location->y);
}

} // namespace maid
