#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <memory>

namespace maid {

class ButtonUI;
class Settings;
class SettingToggleUI;

// The player's two settings on toggle rows: a flip takes effect and is stored at once;
// "Continue" only goes back. Keys do nothing here.
class SettingsScreen : public Screen {
public:
    void show() override;
    void setup() override;
    void handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>& event) override;

    virtual void onScaleToFitSettingToggled(const Dynamic& row);
    virtual void onShowDebugInfoToggled(const Dynamic& row);

    std::shared_ptr<Settings> settings;
    std::shared_ptr<ButtonUI> continueButton;
    std::shared_ptr<SettingToggleUI> showDebugInfoSetting;
    std::shared_ptr<SettingToggleUI> scaleToFitSetting;
};

} // namespace maid
