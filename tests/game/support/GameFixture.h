#pragma once

#include "game/ApplicationMain.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/assets/PackagedAssets.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/screens/Screen.h"
#include "game/support/TemporaryDataHome.h"

#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace maid::test {

// The whole game, started as the program starts it, on a headless stage with a manual clock
// and stores of its own; the saved games have been read when a test begins.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double SAVED_GAMES_READ_SECONDS = 1.1;

    void SetUp() override
    {
        startGame();
        app.stepSeconds(SAVED_GAMES_READ_SECONDS);
    }
    // Starts the game as the program does; the clock stands at start-up, the saved games unread.
    void startGame()
    {
        EventBus::removeAllListeners();
        pf::assets::Assets::setLibrary(
            std::make_shared<pf::assets::AssetLibrary>(maid::test::packagedAssets().folder()));
        ApplicationMain::onLoaded(app.stage());
        main = std::static_pointer_cast<Main>(app.stage()->getChildAt(0));
    }
    void TearDown() override
    {
        EventBus::removeAllListeners();
        GameControllers::releaseServices();
        pf::assets::Assets::setLibrary(nullptr);
    }

    std::shared_ptr<Screen> shownScreen() const { return Main::screenController->get_activeScreen(); }
    template <class T> std::shared_ptr<T> shown() const { return std::dynamic_pointer_cast<T>(shownScreen()); }

    // The text field showing exactly `text`, which must be on the stage and drawn.
    std::shared_ptr<pf::display::TextField> shownText(std::string_view text) const
    {
        auto field = app.findText(text);
        if (!field || !pf::app::HeadlessApp::isShown(*field))
            throw std::runtime_error("No text \"" + std::string(text) + "\" is shown");
        return field;
    }
    // Clicks in the middle of the shown text (a button's label, say) and lets a button's
    // delayed activation run. A screen shown just now is clicked one frame into its fade-in.
    void clickText(std::string_view text)
    {
        if (auto field = app.findText(text); field && !pf::app::HeadlessApp::isShown(*field))
            app.step();
        app.clickOn(*shownText(text));
        app.stepSeconds(0.15);
    }

    TemporaryDataHome home;
    pf::app::HeadlessApp app;
    std::shared_ptr<Main> main;
};

} // namespace maid::test
