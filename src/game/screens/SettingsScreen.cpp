/*
 * Shows the player's two settings as toggle rows and writes each flip into the shared settings
 * object. `setup` builds the rows once and subscribes to their toggle signals. `show` rebinds
 * `settings` to `Main::settings` and labels the rows with its current values. Each toggle handler
 * sets its field, asks for the display change, and then asks for the settings to be stored.
 */
#include "game/screens/SettingsScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Settings.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/SettingToggleUI.h"

#include <stdexcept>

namespace maid {

namespace {

constexpr double CONTINUE_BOTTOM_MARGIN = 40;

// A row centred across the window, its top at `y`.
std::shared_ptr<SettingToggleUI> settingRow(double y)
{
    auto row = std::make_shared<SettingToggleUI>();
    // Centred using the row's width at creation, e.g. a 600-wide row gets x 180.
    row->move(Screen::WIDTH / 2.0 - row->artwork->width() / 2, y);
    return row;
}

bool stateOf(const Dynamic& row)
{
    auto toggle = row.as<SettingToggleUI>();
    if (!toggle)
        throw std::runtime_error("Not a setting's toggle: " + row.describe());
    return toggle->getState();
}

} // namespace

void SettingsScreen::setup()
{
    setBackground("img/background/background_pause.png", 0xFF611B);
    // Weak: the rows are the screen's own.
    auto self = std::static_pointer_cast<SettingsScreen>(shared_from_this());
    continueButton = ButtonUI::make();
    // Continue only returns to the previous screen; it writes no setting.
    continueButton->setup("Continue", returnToLastScreen());
    // x is the window's centre, and y puts the button's lower edge, measured from its centre, 40
    // px above the bottom of the window.
    continueButton->move(WIDTH / 2.0, HEIGHT - continueButton->artwork->height() / 2 - CONTINUE_BOTTOM_MARGIN);
    showDebugInfoSetting = settingRow(100);
    showDebugInfoSetting->settingToggled.add(Listener::weakMethod(self, &SettingsScreen::onShowDebugInfoToggled));
    scaleToFitSetting = settingRow(200);
    scaleToFitSetting->settingToggled.add(Listener::weakMethod(self, &SettingsScreen::onScaleToFitSettingToggled));
    artwork->addChild(continueButton->artwork);
    artwork->addChild(showDebugInfoSetting->artwork);
    artwork->addChild(scaleToFitSetting->artwork);
}

void SettingsScreen::show()
{
    Screen::show();
    // Reread at every show, so the handlers write to whichever settings object `Main` holds now.
    settings = Main::settings;
    if (!settings)
        throw std::runtime_error("Cannot show the settings, none have been read.");
    // The rows are labelled here, not in `setup`, so each show shows the current values.
    showDebugInfoSetting->setup("Show Debug Info", settings->showDebugInfo);
    scaleToFitSetting->setup("Scale to Fit", settings->scaleToFit);
}

void SettingsScreen::handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>&) { }

void SettingsScreen::onShowDebugInfoToggled(const Dynamic& row)
{
    // The new state is read from the toggle itself, which throws on any other payload. The field
    // is set before the change and save requests go out, so both see the new value.
    settings->showDebugInfo = stateOf(row);
    EventBus::changeDisplayOfDebugInfo.dispatch(shared_from_this());
    EventBus::requestSettingsSave.dispatch(shared_from_this());
}

void SettingsScreen::onScaleToFitSettingToggled(const Dynamic& row)
{
    // Same order as the debug toggle: field first, then the scaling change, then the store.
    settings->scaleToFit = stateOf(row);
    EventBus::changeDisplayScaling.dispatch(shared_from_this());
    EventBus::requestSettingsSave.dispatch(shared_from_this());
}

} // namespace maid
