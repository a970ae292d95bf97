/*
 * Tests the settings screen in a 1920 by 1080 window. It checks how each toggle row changes
 * Main::settings, the stored settings and the display; what the rows show on coming back; that a
 * fresh start reads what was flipped; fitting on wider windows; keys being ignored; and refusals.
 * SetUp watches the display, debug, save, pause and variations signals. openSettings pauses, asks
 * for the screen, waits 0.6 s and clears the log, so each check sees only what a flip or click
 * caused.
 */
#include "game/screens/SettingsScreen.h"

#include "game/GameControllers.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/RequestLog.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DebugUI.h"
#include "game/ui/SettingToggleUI.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace maid::test {
namespace {

// A window twice the screens' size, so that fitting them to it shows.
class SettingsScreenTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // At 1920 by 1080 the window is exactly twice 960 by 540, so fitting shows as a scale of
        // 2.
        app.host().resize(1920, 1080);
        for (auto [name, signal] : { std::pair { "changeDisplayOfDebugInfo", &EventBus::changeDisplayOfDebugInfo },
                 std::pair { "changeDisplayScaling", &EventBus::changeDisplayScaling },
                 std::pair { "requestSettingsSave", &EventBus::requestSettingsSave },
                 std::pair { "requestGamePause", &EventBus::requestGamePause },
                 std::pair { "requestVariationsScreen", &EventBus::requestVariationsScreen } })
            log.watch(name, *signal);
    }

    std::shared_ptr<SettingsScreen> openSettings()
    {
        EventBus::requestGamePause.dispatch();
        EventBus::requestSettingsScreen.dispatch();
        app.stepSeconds(0.6);
        log.entries.clear();
        return shown<SettingsScreen>();
    }
    // A flip is a click on the row's toggle button, as the player makes it.
    void flip(const SettingToggleUI& row) { click(*row.toggleButton); }
    // What the settings store holds, as the next start-up reads it.
    static Settings storedSettings()
    {
        Settings stored;
        stored.readFrom(pf::store::SharedObject::getLocal("net.vorrelt.games.maid.settings")->data.field("settings"));
        return stored;
    }
    // The overlay counts as shown only while its artwork is on a stage.
    bool debugOverlayShown() const { return main->debugUI->artwork->stage() != nullptr; }

    RequestLog log;
};

TEST_F(SettingsScreenTest, EachRowShowsItsSettingAndAFlipTakesEffectAndIsStoredAtOnce)
{
    auto screen = openSettings();
    ASSERT_TRUE(screen);
    shownText("Show Debug Info");
    shownText("Scale to Fit");
    // Both settings start off, with the rows 100 px apart at y 100 and 200.
    EXPECT_FALSE(screen->showDebugInfoSetting->getState());
    EXPECT_FALSE(screen->scaleToFitSetting->getState());
    EXPECT_EQ(screen->showDebugInfoSetting->artwork->y(), 100);
    EXPECT_EQ(screen->scaleToFitSetting->artwork->y(), 200);

    // Turns fitting on, then off again. Each flip updates Main::settings, sends
    // changeDisplayScaling then requestSettingsSave, each naming the screen, and writes the store
    // before any frame passes.
    for (bool on : { true, false }) {
        SCOPED_TRACE(on);
        flip(*screen->scaleToFitSetting);
        EXPECT_EQ(Main::settings->scaleToFit, on);
        EXPECT_EQ(log.signals(), (std::vector<std::string> { "changeDisplayScaling", "requestSettingsSave" }));
        for (const auto& entry : log.entries)
            EXPECT_EQ(entry.payload.as<Screen>(), screen);
        EXPECT_EQ(storedSettings().scaleToFit, on);
        // The scale changes only after stepping: 2.0 while fitting this window, 1.0 otherwise.
        app.stepSeconds(0.5);
        EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), on ? 2.0 : 1.0);
        log.entries.clear();
    }

    // Turning debug info on sends its own change signal before the save request and puts the
    // overlay on the stage.
    flip(*screen->showDebugInfoSetting);
    EXPECT_TRUE(Main::settings->showDebugInfo);
    EXPECT_EQ(log.signals(), (std::vector<std::string> { "changeDisplayOfDebugInfo", "requestSettingsSave" }));
    EXPECT_TRUE(debugOverlayShown());
    EXPECT_TRUE(storedSettings().showDebugInfo);
    EXPECT_TRUE(Main::saves->get_saveSlots().empty()); // the overlay's auto-save needs a game
}

TEST_F(SettingsScreenTest, ContinueGoesBackAndTheRowsShowWhatWasLastSetWhenComingBack)
{
    // Only the debug row is flipped here, so on return the scaling row must still show off.
    auto screen = openSettings();
    flip(*screen->showDebugInfoSetting);
    clickText("Continue");
    EXPECT_TRUE(shown<PauseScreen>());

    openSettings();
    // The same screen object is reused, and its rows now read the current settings.
    EXPECT_TRUE(screen->showDebugInfoSetting->getState());
    EXPECT_FALSE(screen->scaleToFitSetting->getState());
}

TEST_F(SettingsScreenTest, TheSettingsFlippedHereAreThoseOfTheNextStart)
{
    auto screen = openSettings();
    flip(*screen->showDebugInfoSetting);
    flip(*screen->scaleToFitSetting);

    // Clears the bus and releases the services, then runs a second start-up on a new 1920 by 1080
    // app. The second start can read the flips only from the store.
    EventBus::removeAllListeners();
    GameControllers::releaseServices();
    pf::app::HeadlessApp next(1920, 1080);
    ApplicationMain::onLoaded(next.stage());
    // The start-up adds Main as the stage's first child.
    auto nextMain = std::static_pointer_cast<Main>(next.stage()->getChildAt(0));
    // After 1.1 s the start-up has applied both stored settings: the overlay is on a stage and the
    // scale is 2.
    next.stepSeconds(1.1);
    EXPECT_TRUE(Main::settings->showDebugInfo);
    EXPECT_TRUE(Main::settings->scaleToFit);
    EXPECT_TRUE(nextMain->debugUI->artwork->stage());
    EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), 2.0);

    EventBus::requestGamePause.dispatch();
    EventBus::requestSettingsScreen.dispatch();
    // Both rows of the newly started screen show on.
    auto nextScreen = std::dynamic_pointer_cast<SettingsScreen>(Main::screenController->get_activeScreen());
    ASSERT_TRUE(nextScreen);
    EXPECT_TRUE(nextScreen->showDebugInfoSetting->getState());
    EXPECT_TRUE(nextScreen->scaleToFitSetting->getState());
}

TEST_F(SettingsScreenTest, OnWindowsWiderThanTheScreenFittingShowsEveryControlAndContinueLeadsOut)
{
    // Turns fitting on, then leaves to the game menu, so the wider windows below are fitted.
    flip(*openSettings()->scaleToFitSetting);
    clickText("Continue");
    // Wider windows still give a scale of 2.0, the value 1080 gives against the 540 height, even
    // though the width would allow more. The controls must stay inside the window with the extra
    // width left at the sides.
    for (auto [width, height] : { std::pair { 2560, 1080 }, std::pair { 3840, 1080 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        app.host().resize(width, height);
        auto screen = openSettings();
        EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), 2.0);
        for (const auto& control :
            std::initializer_list<std::shared_ptr<pf::display::DisplayObject>> { screen->continueButton->artwork,
                screen->showDebugInfoSetting->artwork, screen->scaleToFitSetting->artwork }) {
            auto bounds = control->getBounds();
            EXPECT_GE(bounds.x, 0);
            EXPECT_GE(bounds.y, 0);
            // Bounds are in window pixels, so right edges must be at most 2560 or 3840.
            EXPECT_LE(bounds.right(), width);
            EXPECT_LE(bounds.bottom(), height);
        }
        clickText("Continue"); // reached by the pointer through the side bands' offset
        EXPECT_TRUE(shown<PauseScreen>());
    }
}

TEST_F(SettingsScreenTest, NoGlobalKeyActsOnTheSettingsSaveAndLoadScreens)
{
    // The settings, save and load screens, each reached from the game menu.
    Signal* requests[]
        = { &EventBus::requestSettingsScreen, &EventBus::requestSaveGameScreen, &EventBus::requestLoadGameScreen };
    for (Signal* request : requests) {
        EventBus::requestGamePause.dispatch();
        request->dispatch();
        auto screen = shownScreen();
        log.entries.clear();
        // Escape and V send none of the watched signals and leave the same screen shown.
        for (int key : { KEY_ESCAPE, KEY_V })
            app.pressKey(key);
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(shownScreen(), screen);
    }
}

TEST_F(SettingsScreenTest, ARowThatIsNoToggleOrSettingsMissingAreRefusedWithAClearError)
{
    auto screen = openSettings();
    // Both toggle handlers refuse a button given as their row, and the message names it through
    // describe().
    for (const auto& toggled : std::vector<std::function<void(const Dynamic&)>> {
             [&](const Dynamic& row) { screen->onShowDebugInfoToggled(row); },
             [&](const Dynamic& row) { screen->onScaleToFitSettingToggled(row); } }) {
        try {
            toggled(Dynamic(screen->continueButton));
            ADD_FAILURE() << "a button taken for a setting's toggle";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Not a setting's toggle: " + Dynamic(screen->continueButton).describe());
        }
    }
    // The refused rows changed no setting and sent no request.
    EXPECT_TRUE(log.entries.empty());

    // Without settings the screen refuses to show, and the game menu stays, as it was.
    clickText("Continue");
    ASSERT_TRUE(shown<PauseScreen>());
    // Takes the settings out and leaves null; the showing then throws, and the settings are put
    // back before the checks below.
    auto settings = std::exchange(Main::settings, nullptr);
    try {
        EventBus::requestSettingsScreen.dispatch();
        ADD_FAILURE() << "the settings screen shown without settings";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot show the settings, none have been read.");
    }
    Main::settings = settings;
    EXPECT_TRUE(shown<PauseScreen>());
    // The screen layer still holds only the game menu's artwork, so the refused screen was never
    // added to it.
    ASSERT_EQ(Main::screenController->get_screenLayer()->numChildren(), 1);
    EXPECT_EQ(Main::screenController->get_screenLayer()->getChildAt(0), shownScreen()->artwork);
}

} // namespace
} // namespace maid::test
