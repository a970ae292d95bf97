#pragma once

#include "game/ui/IconButtonUI.h"
#include "platform/display/Bitmap.h"

#include <memory>

namespace maid {

class MapLocationRow;

// The round button standing on a map for one location: the picture of the estate type that
// is owned or for sale there, or a map marker for a location that opens another map. Estate
// sites carry a badge, owned or for sale, read once when the marker is set up.
class MapMarkerUI : public IconButtonUI {
public:
    static constexpr const char* FACE_PREFIX = "button_circle";
    static constexpr int LINK_ICON_ASSET = 18;
    static constexpr int OWNED_BADGE_ASSET = 58;
    static constexpr int FOR_SALE_BADGE_ASSET = 59;
    static constexpr int BADGE_X = 15; // the badge's middle, from the marker's middle
    static constexpr int BADGE_Y = 15;

    MapMarkerUI() = default;

    // Shows the location and stands on its pixel of the map; a press runs `action` (which may
    // be empty) with the marker. Needs an active game, to tell whether the site is owned.
    virtual void setupMarker(std::shared_ptr<MapLocationRow> shown, Action markerAction);

    std::shared_ptr<MapLocationRow> location;
    const std::shared_ptr<pf::display::Bitmap> statusBitmap { std::make_shared<pf::display::Bitmap>() };
};

} // namespace maid
