// The debug overlay: hidden until the settings ask for it, refreshed every 24 frames on the
// stage with its report lines, recording released keys, and kept on top of later layers.
#include "game/ui/DebugUI.h"

#include "game/ui/TableComponentFixture.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"

#include "platform/assets/Assets.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace maid {
namespace {

// Fixture wiring a DebugUI to a ScreenController that is set up on the stage; each test starts
// with the overlay off the stage and its listeners registered.
class DebugUITest : public test::TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        overlay = std::make_shared<DebugUI>(screens);
        screens->setup(app.stage());
        // screens->setup runs before overlay->setup, so the controller's loadGameSettingsComplete
        // listener comes first and the overlay's second, as the first test checks.
        overlay->setup();
    }
    void TearDown() override
    {
        // Main::settings is cleared because the scale test sets it, so no later test inherits it.
        Main::settings.reset();
        TableComponentFixture::TearDown();
    }

    // This dispatches the fixture's settings on loadGameSettingsComplete; switchTo instead
    // dispatches changeDisplayOfDebugInfo with no payload, so the overlay has to read the flag
    // from the settings object it already received.
    void loadSettings(bool showDebugInfo)
    {
        settings->showDebugInfo = showDebugInfo;
        EventBus::loadGameSettingsComplete.dispatch(settings);
    }
    void switchTo(bool showDebugInfo)
    {
        settings->showDebugInfo = showDebugInfo;
        EventBus::changeDisplayOfDebugInfo.dispatch(nullptr);
    }
    // True when the overlay's artwork is the last child of the zoom container, which is the
    // topmost layer.
    bool onTop() const
    {
        const auto& layers = screens->get_zoomContainer()->children();
        return !layers.empty() && layers.back() == overlay->artwork;
    }
    const std::string& report() const { return overlay->topLeftText->text(); }
    // Builds the expected report; fps10 is the frame rate times ten, so 105 prints 10.5 and 240
    // prints 24.
    static std::string lines(
        int64_t fps10, const std::string& mouse, const std::string& key, const std::string& scale = "1")
    {
        // The decimal part is appended only when it is nonzero.
        std::string fps = std::to_string(fps10 / 10) + (fps10 % 10 ? "." + std::to_string(fps10 % 10) : "");
        return "SIZE  960x540\nSCALE " + scale + "\nFPS   " + fps + " / 24\nVERSION 0.1.0\nMOUSE " + mouse + "\n" + key
            + "\n";
    }

    std::shared_ptr<ScreenController> screens = std::make_shared<ScreenController>();
    std::shared_ptr<DebugUI> overlay;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
};

TEST_F(DebugUITest, ItIsAWhiteMonospacedBlockThatIgnoresThePointerAndListensToTheBus)
{
    const auto& field = *overlay->topLeftText;
    EXPECT_EQ(overlay->artwork->getChildAt(0), overlay->topLeftText);
    EXPECT_EQ(field.x(), 0);
    EXPECT_EQ(field.y(), 0);
    EXPECT_EQ(field.width(), 300);
    EXPECT_EQ(field.height(), 200);
    const auto& format = field.textFormat();
    EXPECT_EQ(format.font, pf::assets::Assets::getFont("fonts/lucon.ttf")->fontName());
    EXPECT_EQ(format.size, 14);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.align, pf::display::TextFormatAlign::Left);
    EXPECT_FALSE(format.bold);
    EXPECT_FALSE(overlay->artwork->mouseEnabled());
    EXPECT_FALSE(overlay->artwork->mouseChildren());

    EXPECT_TRUE(EventBus::changeDisplayOfDebugInfo.listeners()
        == std::vector { Listener::method(overlay, &DebugUI::onChangeDisplayOfDebugInfo) });
    // After the screen controller's own listener.
    ASSERT_EQ(EventBus::loadGameSettingsComplete.listenerCount(), 2u);
    EXPECT_TRUE(EventBus::loadGameSettingsComplete.listeners()[1]
        == Listener::method(overlay, &DebugUI::onLoadGameSettingsComplete));
    EXPECT_TRUE(EventBus::loadGameDataComplete.listeners()
        == std::vector { Listener::method(overlay, &DebugUI::onLoadGameDataComplete) });
}

TEST_F(DebugUITest, ItShowsWithTheSettingAndRefreshesOnTheTwentyFifthFrameThenEveryTwentyFourth)
{
    // Thirty frames before any settings arrive: the overlay stays off the stage and counts no
    // frames.
    app.step(30);
    EXPECT_FALSE(overlay->artwork->stage()); // hidden until the settings arrive
    EXPECT_EQ(overlay->frame, 0);
    EXPECT_EQ(overlay->lastKey, "");
    app.pressKey('A', 'a'); // not heard before the overlay has been on the stage

    loadSettings(true); // at 1250 ms
    EXPECT_TRUE(onTop());
    app.step();
    // One frame on the stage sets lastKey to "KEY WAIT", but the report stays empty until the
    // first refresh.
    EXPECT_EQ(overlay->lastKey, "KEY WAIT");
    app.moveTo(12.5, 34);
    app.step(23);
    EXPECT_EQ(report(), "");
    app.step(); // the 25th frame on the stage, at 2291 ms: measured since the start
    EXPECT_EQ(report(), lines(105, "12.5, 34", "KEY WAIT")); // 24 frames in 2291 ms reads 10.5
    // lastTimer keeps the time of the refresh, so the next reading is measured from it: 24 frames
    // in the following 1000 ms read 24.
    EXPECT_EQ(overlay->lastTimer, 2291);

    app.pressKey('A', 'a');
    app.step(23);
    EXPECT_EQ(report(), lines(105, "12.5, 34", "KEY WAIT")); // the key shows at the next refresh
    app.step(); // at 3291 ms
    EXPECT_EQ(report(), lines(240, "12.5, 34", "LAST KEY: (65, 97)"));
}

TEST_F(DebugUITest, TheSavesLinesComeOnceTheSavedGamesHaveLoaded)
{
    loadSettings(true);
    // The first refresh comes after 25 frames, and it has no save lines because no saved games
    // have loaded yet.
    app.step(25);
    EXPECT_EQ(report().find("SAVE"), std::string::npos);

    auto saves = std::make_shared<Saves>();
    saves->dateCreated = { 2024, 3, 5, 7, 8, 9 };
    saves->dateLastUpdated = { 2025, 12, 31, 23, 59, 0 };
    EventBus::loadGameDataComplete.dispatch(saves);
    // The next refresh, 24 frames later, appends the created and updated stamps, each field padded
    // with zeros to two digits.
    app.step(24);
    EXPECT_EQ(report(),
        lines(240, "0, 0", "KEY WAIT") + "SAVE CREATED 2024-03-05 07:08:09\nSAVE UPDATED 2025-12-31 23:59:00\n");
}

TEST_F(DebugUITest, TheScaleLineShowsTheScreensScaleToTwoDecimals)
{
    // The scale cases run with Main::settings set and scaleToFit on; TearDown clears it
    // afterwards.
    Main::settings = std::make_shared<Settings>();
    Main::settings->scaleToFit = true;
    loadSettings(true);
    struct Case {
        int windowWidth;
        const char* scale;
    };
    // The scale is the window width over 960, to two decimals with trailing zeros dropped: 1920
    // gives 2, 1280 gives 1.33 and 1000 gives 1.04, from 1.0417.
    for (const auto& [width, scale] : { Case { 1920, "2" }, Case { 1280, "1.33" }, Case { 1000, "1.04" } }) {
        app.stage()->resize(width, 1080); // tall enough for the width to set the scale
        // 48 frames make sure at least one refresh comes after each resize.
        app.step(48);
        std::string expected = std::string("\nSCALE ") + scale + "\n";
        EXPECT_NE(report().find(expected), std::string::npos) << report();
    }
}

TEST_F(DebugUITest, SwitchedOffItGoesAtOnceAndStopsCountingAndComesBackAsItWas)
{
    int autoSaves = 0;
    // Each switch is expected to request an autosave with the overlay as the payload.
    EventBus::requestAutoSave.add(Listener([&](const Dynamic& payload) {
        EXPECT_EQ(payload.asObject(), overlay);
        ++autoSaves;
    }));
    loadSettings(true);
    app.step(25);
    app.pressKey('Z', 'z');
    app.step(10);
    // After the refresh on the 25th frame the count starts again at 1, so 10 more frames leave it
    // at 11.
    EXPECT_EQ(overlay->frame, 11);

    switchTo(false);
    // Switching off removes the artwork from its parent at once, without waiting for a refresh.
    EXPECT_FALSE(overlay->artwork->parent());
    EXPECT_EQ(autoSaves, 1);
    app.step(100);
    EXPECT_EQ(overlay->frame, 11); // a removed overlay counts nothing
    app.pressKey('Q', 'q'); // still recorded: the stage hears it

    switchTo(true);
    EXPECT_TRUE(onTop());
    EXPECT_EQ(autoSaves, 2);
    // 11 counted plus these 14 makes 25, so the refresh comes without starting a new cycle.
    app.step(14); // the rest of its count
    EXPECT_NE(report().find("\nLAST KEY: (81, 113)\n"), std::string::npos) << report();
    EXPECT_NE(report().find("\nFPS   4.6 / 24\n"), std::string::npos) << report(); // 24 frames counted over 5.2 s
}

TEST_F(DebugUITest, EachRefreshBringsItBackAboveLayersAddedSince)
{
    loadSettings(true);
    auto notice = std::make_shared<pf::display::Sprite>();
    // A layer added after the overlay covers it until a refresh brings the overlay back on top.
    screens->addLayer(notice);
    EXPECT_FALSE(onTop());
    app.step(24);
    EXPECT_FALSE(onTop()); // only a refresh moves it
    // The 25th frame on the stage is the refresh that brings the overlay back on top.
    app.step();
    EXPECT_TRUE(onTop());
}

} // namespace
} // namespace maid
