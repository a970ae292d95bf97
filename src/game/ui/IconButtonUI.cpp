/*
 * Sets up an icon button: it keeps icon, action and prefix, loads the icon, stacks face then icon
 * and shows the up face. facePath turns a state into that face's picture path.
 */
#include "game/ui/IconButtonUI.h"

#include "platform/assets/Assets.h"

namespace maid {

IconButtonUI::IconButtonUI() = default;

void IconButtonUI::setup(const std::string& icon, Action activationAction, const std::string& prefix)
{
    iconPath = icon;
    action = std::move(activationAction);
    // An empty prefix also falls back to the plain face.
    imagePrefix = prefix.empty() ? DEFAULT_PREFIX : prefix;
    iconBitmap->setBitmapData(pf::assets::Assets::getBitmapData(iconPath));
    center(*iconBitmap);
    artwork->addChild(buttonBitmap);
    artwork->addChild(iconBitmap);
    upState();
}

std::string IconButtonUI::facePath(const std::string& state) const
{
    // Example: prefix "button_plain", state "over" gives "img/button/button_plain_over.png".
    return "img/button/" + imagePrefix + "_" + state + ".png";
}

} // namespace maid
