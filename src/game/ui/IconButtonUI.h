#pragma once

#include "game/ui/ActionButtonUI.h"

#include <memory>
#include <string>

namespace maid {

// A picture button: a face of three packaged pictures ("img/button/" + prefix + "_up.png",
// "_over.png", "_down.png") with an icon over it, both centred on the origin.
class IconButtonUI : public ActionButtonUI {
public:
    static constexpr const char* DEFAULT_PREFIX = "button_plain";

    IconButtonUI();

    // Called again to change the icon: replaces icon, action and prefix, and puts face and
    // icon back on top of the artwork's children.
    virtual void setup(const std::string& iconPath, Action action, const std::string& imagePrefix = DEFAULT_PREFIX);

    const std::shared_ptr<pf::display::Bitmap> buttonBitmap { std::make_shared<pf::display::Bitmap>() };
    const std::shared_ptr<pf::display::Bitmap> iconBitmap { std::make_shared<pf::display::Bitmap>() };
    std::string iconPath;
    std::string imagePrefix;

protected:
    pf::display::Bitmap& face() override { return *buttonBitmap; }
    std::string facePath(const std::string& state) const override;
};

} // namespace maid
