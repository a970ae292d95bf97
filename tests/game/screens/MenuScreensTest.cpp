// The continue hub and the game menu through the real start-up: their buttons, where they
// stand, what each one requests, and how they follow the active game.
#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "platform/runtime/ProcessExit.h"

#include <cmath>

namespace maid {
namespace {

// Each test drives the started game only through EventBus requests and clicks, then reads the
// screen shown and its buttons; screens are compared as shared pointers, so equality means the
// very same screen object came back.
class MenuScreensTest : public test::GameFixture {
protected:
    // Records every dispatch of a request.
    struct Recorder {
        // The listener captures this, so a Recorder must outlive every dispatch that can reach it;
        // nothing here removes the listener, which is why the button loop below clears its signal
        // before the next Recorder is made.
        explicit Recorder(Signal& signal)
        {
            signal.add(Listener([this](const Dynamic& payload) { payloads.push_back(payload); }));
        }
        std::vector<Dynamic> payloads;
    };

    // Each id is looked up as a map-location row and set up with a null second argument; the game
    // is made active directly, with no request sent, so screens see it only when next shown, which
    // is why tests request a screen after calling this. An empty list gives a game with no
    // estates.
    std::shared_ptr<SaveGame> startGameWithEstates(const std::vector<int32_t>& locationIds)
    {
        auto game = std::make_shared<SaveGame>();
        for (int32_t id : locationIds) {
            auto estate = std::make_shared<Estate>();
            estate->setup(Main::dataModel().MAP_LOCATION->getRowCast(id), nullptr);
            game->estates.push_back(estate);
        }
        Main::saves->activeGame = game;
        return game;
    }

    // Sends a request and lets the screen it shows fade in.
    void request(Signal& signal, const Dynamic& payload = {})
    {
        // An empty Dynamic is the default payload, for requests that need none.
        signal.dispatch(payload);
        // Stepping the fade-in time lets the shown screen finish appearing before the test reads
        // it.
        app.stepSeconds(Screen::FADE_IN_SECONDS);
    }

    // Positions are checked for exact equality; the button's text is streamed so a failure names
    // the button.
    static void expectAt(const ButtonUI& button, double x, double y)
    {
        EXPECT_EQ(button.artwork->x(), x) << button.textField->text();
        EXPECT_EQ(button.artwork->y(), y) << button.textField->text();
    }
};

// Two pause requests give two freezes but the same PauseScreen object, so a repeated request
// neither opens a second menu nor skips the freeze.
TEST_F(MenuScreensTest, ThePauseRequestFreezesTimeEveryTimeAndShowsTheGameMenuOnce)
{
    Recorder freezes(EventBus::requestFreezeTime);
    request(EventBus::requestGamePause);
    auto menu = shown<PauseScreen>();
    ASSERT_TRUE(menu);
    request(EventBus::requestGamePause);
    EXPECT_EQ(shownScreen(), menu);
    EXPECT_EQ(freezes.payloads.size(), 2u);
    // The freeze request carries the screen switcher as its payload.
    EXPECT_EQ(freezes.payloads[0].as<ScreenSwitcher>(), main->screenSwitcher);
}

TEST_F(MenuScreensTest, TheGameMenuStacksItsButtonsOnTheMiddleAndOffersSavingOnlyWithAGame)
{
    request(EventBus::requestGamePause);
    auto menu = shown<PauseScreen>();
    // The five menu buttons share x 480 and stand 60 apart from y 80 down to 320.
    expectAt(*menu->newGameButton, 480, 80);
    expectAt(*menu->loadGameButton, 480, 140);
    expectAt(*menu->saveGameButton, 480, 200);
    expectAt(*menu->settingsButton, 480, 260);
    expectAt(*menu->creditsButton, 480, 320);
    double continueHeight = menu->continueButton->artwork->height();
    // Continue sits 100 above the bottom of a 540-high stage, centred on its height and rounded
    // half up: a height of 40 gives floor(540 - 20 - 100 + 0.5) = 420.
    EXPECT_EQ(menu->continueButton->artwork->y(), std::floor(540 - continueHeight / 2 - 100 + 0.5));
    EXPECT_EQ(menu->backgroundColor, 0xFF611B);
    // With no active game at start-up, saving is offered disabled.
    EXPECT_FALSE(menu->saveGameButton->enabled);

    startGameWithEstates({});
    // Showing the continue hub first lets the new active game reach the screens before the same
    // menu is shown again.
    request(EventBus::requestContinueScreen);
    request(EventBus::requestGamePause);
    EXPECT_TRUE(menu->saveGameButton->enabled);
}

TEST_F(MenuScreensTest, EachGameMenuButtonSendsItsRequest)
{
    startGameWithEstates({});
    struct Case {
        const char* label;
        Signal& sent;
    };
    // Each case shows the menu again first, since the click before it has led away from the menu.
    for (auto& [label, signal] :
        { Case { "Load Game", EventBus::requestLoadGameScreen }, Case { "Save Game", EventBus::requestSaveGameScreen },
            Case { "Settings", EventBus::requestSettingsScreen } }) {
        request(EventBus::requestGamePause);
        Recorder sent(signal);
        clickText(label);
        ASSERT_EQ(sent.payloads.size(), 1u) << label;
        EXPECT_TRUE(sent.payloads[0].as<ButtonUI>()) << label; // the button sends itself
        // This drops the loop-local Recorder's listener before it leaves scope, along with any
        // other listener on that signal, so the next case starts with no listener on it.
        signal.removeAll();
    }
}

TEST_F(MenuScreensTest, ContinueGoesBackAndNewGameStartsAFreshRecord)
{
    // The played game is kept so that New Game can be checked to replace it rather than clear it
    // in place.
    auto played = startGameWithEstates({ 71 });
    request(EventBus::requestContinueScreen);
    auto hub = shown<ContinueScreen>();
    request(EventBus::requestGamePause);
    clickText("Continue");
    EXPECT_EQ(shownScreen(), hub);

    Recorder characterAsked(EventBus::requestSelectCharacterScreen);
    request(EventBus::requestGamePause);
    clickText("New Game");
    EXPECT_NE(Main::activeGame(), played);
    EXPECT_TRUE(Main::activeGame()->estates.empty());
    EXPECT_EQ(characterAsked.payloads.size(), 1u);
}

TEST_F(MenuScreensTest, ExitGameEndsTheProcessWithStatus200)
{
    // exitStatus is static so the lambda can write it without capturing anything; the throw keeps
    // the process running instead of ending it.
    static int exitStatus = 0;
    auto replaced = pf::rt::setExitHandler([](int status) {
        exitStatus = status;
        throw std::runtime_error("exit");
    });
    request(EventBus::requestGamePause);
    clickText("Exit Game");
    // The previous handler is put back so that later tests exit as before.
    pf::rt::setExitHandler(replaced);
    EXPECT_EQ(exitStatus, 200);
}

TEST_F(MenuScreensTest, ALoadedGameBeginsOnTheContinueHubWithOneGreeting)
{
    // The Recorder is made before the request so that the greeting sent while the hub appears is
    // caught.
    Recorder messages(EventBus::requestMessageShow);
    auto game = startGameWithEstates({ 71 });
    request(EventBus::activeGameChanged, game);
    auto hub = shown<ContinueScreen>();
    ASSERT_TRUE(hub);
    ASSERT_EQ(messages.payloads.size(), 1u);
    EXPECT_EQ(messages.payloads[0].asString(), "Welcome back master!");
    EXPECT_EQ(hub->activeGame, game);
}

TEST_F(MenuScreensTest, TheHubLinesItsButtonsUpOnTheRightAndNamesTheEstateButtonByTheEstates)
{
    struct Case {
        std::vector<int32_t> locations;
        bool enabled;
        const char* label;
    };
    // No estates gives a disabled Enter Estate; one estate names the button after that estate,
    // House Hold for location 71 and Office for 72; three estates give Manage Estates.
    for (const auto& [locations, enabled, label] :
        { Case { {}, false, "Enter Estate" }, Case { { 71 }, true, "Enter House Hold" },
            Case { { 72 }, true, "Enter Office" }, Case { { 71, 72, 55 }, true, "Manage Estates" } }) {
        startGameWithEstates(locations);
        request(EventBus::requestGamePause);
        // Pausing and then asking for the hub shows it again, so it reads the game just made
        // active.
        request(EventBus::requestContinueScreen);
        auto hub = shown<ContinueScreen>();
        EXPECT_EQ(hub->enterEstateButton->enabled, enabled) << label;
        EXPECT_EQ(hub->enterEstateButton->textField->text(), label);
    }
    // After the loop this is the hub of the last case.
    auto hub = shown<ContinueScreen>();
    // The three hub buttons stand 50 apart from y 355 and share a centre x of 880.
    for (auto [button, y] : { std::pair { hub->mapButton, 355.0 }, std::pair { hub->enterEstateButton, 405.0 },
             std::pair { hub->settingsButton, 455.0 } }) {
        EXPECT_EQ(button->artwork->y(), y);
        EXPECT_EQ(button->artwork->x() + button->artwork->width() / 2, 880);
    }
}

TEST_F(MenuScreensTest, TheHubsButtonsSendTheCurrentEstateTheWorldMapAndThePause)
{
    auto game = startGameWithEstates({ 71, 72 });
    // The second estate is made current, so the estate button is seen to send the current estate,
    // not the first one.
    game->currentEstate = game->estates[1];
    request(EventBus::requestContinueScreen);
    // Only what the buttons send is looked at: the screens they lead to stay closed.
    EventBus::requestEstateScreen.removeAll();
    EventBus::requestMapScreen.removeAll();
    // These Recorders, added after the clearing, are the only listeners left on those two signals.
    Recorder estate(EventBus::requestEstateScreen), map(EventBus::requestMapScreen);
    clickText("Manage Estates");
    clickText("World Map");
    ASSERT_EQ(estate.payloads.size(), 1u);
    EXPECT_EQ(estate.payloads[0].as<Estate>(), game->estates[1]);
    ASSERT_EQ(map.payloads.size(), 1u);
    EXPECT_TRUE(map.payloads[0].as<ButtonUI>());
    clickText("Game Menu");
    EXPECT_TRUE(shown<PauseScreen>());
}

} // namespace
} // namespace maid
