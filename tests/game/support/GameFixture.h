#pragma once

#include "game/ApplicationMain.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/assets/PackagedAssets.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/screens/Screen.h"
#include "game/support/TemporaryDataHome.h"
#include "game/ui/BaseUI.h"
#include "game/ui/PressGate.h"

#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace maid::test {

// The whole game, started as the program starts it, on a headless stage with a manual clock
// and stores of its own; the saved games have been read when a test begins.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double SAVED_GAMES_READ_SECONDS = 1.1;
    // The new game's last character portrait starts at 0.7 s and slides for 0.6 s.
    static constexpr double PORTRAITS_SLID_IN_SECONDS = 1.4;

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
        if (!field || !field->isShown())
            throw std::runtime_error("No text \"" + std::string(text) + "\" is shown");
        return field;
    }
    // Clicks in the middle of the shown text (a button's label, say) as a player who has seen
    // it, once presses on it act, and lets a button's delayed activation run.
    void clickText(std::string_view text)
    {
        if (auto field = app.findText(text); field && !field->isShown())
            app.step();
        auto field = shownText(text);
        waitUntilPressesActOn(*field->parent());
        app.clickOn(*field);
        app.stepSeconds(0.15);
    }
    // Clicks the control's middle once presses on it act, and lets a button's delayed action run.
    void click(const BaseUI& control)
    {
        waitUntilPressesActOn(*control.artwork);
        app.clickOn(*control.artwork);
        app.stepSeconds(0.15);
    }
    // Steps until a press on the control would act: no other action pending, nothing new still
    // appearing.
    void waitUntilPressesActOn(const pf::display::DisplayObjectContainer& control)
    {
        const int64_t givenUpAt = app.now() + 2000;
        while (!PressGate::admits(control)) {
            if (app.now() > givenUpAt)
                throw std::runtime_error("Presses were held for more than two seconds");
            app.step();
        }
    }

    TemporaryDataHome home;
    pf::app::HeadlessApp app;
    std::shared_ptr<Main> main;
};

} // namespace maid::test
