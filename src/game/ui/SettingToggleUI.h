#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/ToggleButtonUI.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace maid {

// One settings row: a wide box picture with a label on the left and a toggle at its right
// end, announcing the toggle's flips on `settingToggled` with the row.
class SettingToggleUI : public BaseUI {
public:
    static constexpr const char* BACKGROUND = "img/title_box_wide.png";
    static constexpr const char* LABEL_FONT = "fonts/alegreya-regular.ttf";

    SettingToggleUI();

    virtual void onButtonToggled(const Dynamic& toggle);
    virtual bool getState() const;
    // Silent: announces nothing.
    virtual void setState(bool value);
    virtual void setup(const std::string& text, bool state);

    Signal settingToggled;
    const std::shared_ptr<pf::display::Bitmap> background;
    const std::shared_ptr<pf::display::TextField> label;
    const std::shared_ptr<ToggleButtonUI> toggleButton { std::make_shared<ToggleButtonUI>() };
};

} // namespace maid
