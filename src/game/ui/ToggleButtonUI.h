#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/IconButtonUI.h"

#include <memory>

namespace maid {

// An on/off picture button: its icon shows the state, a press flips it and announces the
// change on `toggled` with the toggle.
class ToggleButtonUI : public BaseUI {
public:
    static constexpr const char* ON_ICON = "img/button/toggle_on.png";
    static constexpr const char* OFF_ICON = "img/button/toggle_off.png";
    static constexpr const char* FACE_PREFIX = "button_toggle";

    virtual void updateToggleImage();
    virtual void toggle();
    virtual bool getState() const;
    // Silent: announces nothing.
    virtual void setState(bool value);
    // The icon button's action; which button it was does not matter.
    virtual void handleActivation(const Dynamic& button);
    // Once, before use: draws the state and puts the icon button in the artwork.
    virtual void setup();

    Signal toggled;
    const std::shared_ptr<IconButtonUI> button { std::make_shared<IconButtonUI>() };
    bool on { false };
};

} // namespace maid
