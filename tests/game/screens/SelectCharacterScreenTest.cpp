// Character selection through the real start-up: the row of portraits sliding in at every
// show, opening and closing a character, the way back, and a new game for each character.
#include "game/screens/SelectCharacterScreen.h"

#include "game/dbvos/CharacterRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/Player.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/RequestLog.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/TextUI.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace maid::test {
namespace {

// The home x of the four portraits, 160 apart. Each show starts them 40 to the right of home and
// transparent.
const std::vector<double> HOME_X { 240, 400, 560, 720 };
constexpr double ROW_Y = 210;

class SelectCharacterScreenTest : public GameFixture {
protected:
    // A new game from the game menu, as the player starts one at any time.
    std::shared_ptr<SelectCharacterScreen> startNewGame()
    {
        // Pauses into the game menu and clicks its "New Game" text, as a player would.
        EventBus::requestGamePause.dispatch();
        clickText("New Game");
        auto screen = shown<SelectCharacterScreen>();
        // Throws instead of returning null, so a test stops with this message rather than on a
        // null dereference.
        if (!screen)
            throw std::runtime_error("Character selection is not shown");
        return screen;
    }
    // Waits out the whole slide-in, so every portrait is at home, opaque and enabled before the
    // test acts.
    std::shared_ptr<SelectCharacterScreen> settledSelection()
    {
        auto screen = startNewGame();
        app.stepSeconds(PORTRAITS_SLID_IN_SECONDS);
        return screen;
    }
    // The seven detail widgets must show and hide together. Mixed visibility throws, so no test
    // can pass on a half-shown panel. Returns true only when all seven are visible.
    static bool detailsShown(const SelectCharacterScreen& screen)
    {
        const std::shared_ptr<BaseUI> widgets[] = { screen.titleText, screen.descriptionText, screen.chooseButton,
            screen.infoPanel, screen.estateInfo, screen.moneyInfo, screen.incomeInfo };
        size_t visible = 0;
        for (const auto& widget : widgets)
            visible += widget->artwork->visible() ? 1 : 0;
        if (visible != 0 && visible != std::size(widgets))
            throw std::runtime_error("The details are shown only in part");
        return visible != 0;
    }
    static void expectRowAtHome(const SelectCharacterScreen& screen)
    {
        // Every portrait must be at its home x and ROW_Y, fully opaque and enabled.
        for (size_t i = 0; i < screen.characterAvatars.size(); ++i) {
            const auto& portrait = *screen.characterAvatars[i];
            EXPECT_EQ(portrait.artwork->x(), HOME_X[i]) << i;
            EXPECT_EQ(portrait.artwork->y(), ROW_Y) << i;
            EXPECT_EQ(portrait.artwork->alpha(), 1) << i;
            EXPECT_TRUE(portrait.enabled) << i;
        }
    }
};

TEST_F(SelectCharacterScreenTest, EveryShowSlidesTheFourCharactersIntoARowOneAfterAnother)
{
    // Two shows check that the slide-in replays on every show, not only on the first.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        auto screen = startNewGame();
        ASSERT_EQ(screen->characterAvatars.size(), 4u); // the "None" character is never offered
        std::vector<int32_t> ids;
        for (size_t i = 0; i < 4; ++i) {
            const auto& portrait = *screen->characterAvatars[i];
            ids.push_back(portrait.model->get_id());
            // Each portrait starts 40 px right of home; the first, for example, starts at 280.
            EXPECT_EQ(portrait.artwork->x(), HOME_X[i] + 40);
            EXPECT_EQ(portrait.artwork->y(), ROW_Y);
            EXPECT_EQ(portrait.artwork->alpha(), 0);
            EXPECT_EQ(portrait.artwork->parent(), screen->artwork.get());
        }
        // The portraits are ordered by character id, 2 to 5.
        EXPECT_EQ(ids, (std::vector<int32_t> { 2, 3, 4, 5 }));
        // The last portrait is the screen's last child, so it is drawn above everything else.
        EXPECT_EQ(screen->artwork->children().back(), screen->characterAvatars.back()->artwork);
        EXPECT_FALSE(detailsShown(*screen));
        EXPECT_EQ(screen->backgroundColor, 0x207EFF);

        app.stepSeconds(0.45); // the first is under way (0.1 s on), the last waits until 0.7 s
        // After 0.45 s the first portrait is between 240 and 280 and partly visible, while the
        // last is still at 760 and unseen.
        EXPECT_LT(screen->characterAvatars[0]->artwork->x(), HOME_X[0] + 40);
        EXPECT_GT(screen->characterAvatars[0]->artwork->x(), HOME_X[0]);
        EXPECT_GT(screen->characterAvatars[0]->artwork->alpha(), 0);
        EXPECT_EQ(screen->characterAvatars[3]->artwork->x(), HOME_X[3] + 40);
        EXPECT_EQ(screen->characterAvatars[3]->artwork->alpha(), 0);
        // Stepping the rest of the slide-in time brings all four home.
        app.stepSeconds(PORTRAITS_SLID_IN_SECONDS - 0.45);
        expectRowAtHome(*screen);
    }
}

TEST_F(SelectCharacterScreenTest, TheControlsStandInTheirPlacesWithThePortraitsAboveThem)
{
    auto screen = settledSelection();
    const auto& children = screen->artwork->children();
    const std::shared_ptr<BaseUI> controls[] = { screen->backButton, screen->backPanel, screen->infoPanel,
        screen->mainPanel, screen->titleText, screen->descriptionText, screen->chooseButton, screen->estateInfo,
        screen->moneyInfo, screen->incomeInfo };
    // One child comes before the controls, the ten controls follow in order, and the four
    // portraits come last, so the portraits are drawn above the controls: 1 + 10 + 4 = 15
    // children.
    ASSERT_EQ(children.size(), 1 + std::size(controls) + 4);
    for (size_t i = 0; i < std::size(controls); ++i)
        EXPECT_EQ(children[1 + i], controls[i]->artwork) << i;

    const double iconWidth = screen->backButton->artwork->width();
    const double iconHeight = screen->backButton->artwork->height();
    // The back icon is placed by its half size plus 20 px in from the bottom-left corner, rounded
    // with floor(v + 0.5). For example, a 40 by 40 icon lands at x 40, y 500.
    EXPECT_EQ(screen->backButton->artwork->x(), std::floor(iconWidth / 2 + 20 + 0.5));
    EXPECT_EQ(screen->backButton->artwork->y(), std::floor(540 - iconHeight / 2 - 20 + 0.5));
    EXPECT_EQ(screen->titleText->artwork->x(), 260);
    EXPECT_EQ(screen->titleText->artwork->y(), 120);
    EXPECT_EQ(screen->descriptionText->artwork->x(), 260);
    EXPECT_EQ(screen->descriptionText->artwork->y(), 180);
    EXPECT_EQ(screen->chooseButton->artwork->x(), 730);
    EXPECT_EQ(screen->chooseButton->artwork->y(), 300);
    EXPECT_TRUE(screen->chooseButton->isShort);
    // Centred on the window, moved by their offsets.
    struct Centred {
        std::shared_ptr<BaseUI> control;
        double dx, dy;
    };
    // Each control is centred by the same rule as Screen::center and then moved by its offset. For
    // example, a 300-wide info panel gets x = floor(480 - 150 + 2 + 0.5) = 332.
    for (const auto& [control, dx, dy] : { Centred { screen->backPanel, 0, -50 }, Centred { screen->mainPanel, 0, -50 },
             Centred { screen->infoPanel, 2, 142 }, Centred { screen->estateInfo, 0, 90 },
             Centred { screen->moneyInfo, 0, 140 }, Centred { screen->incomeInfo, 0, 190 } }) {
        EXPECT_EQ(control->artwork->x(), std::floor(480 - control->artwork->width() / 2 + dx + 0.5));
        EXPECT_EQ(control->artwork->y(), std::floor(270 - control->artwork->height() / 2 + dy + 0.5));
    }
}

TEST_F(SelectCharacterScreenTest, OpeningACharacterTellsItsStoryAndClickingItAgainClosesIt)
{
    struct Expected {
        const char* title;
        const char* estate;
        const char* money;
        const char* income;
    };
    // Listed in portrait order, which is character ids 2 to 5.
    const Expected expected[] = { { "The Young Inheritor", "House Hold", "$11,150,000", "$5,000/wk" },
        { "The Retiring Millionaire", "House Hold", "$4,350,000", "$1,500/wk" },
        { "The Inventor", "House Hold", "$1,150,000", "$50,000/wk" },
        { "The Fallen Magnate", "Office", "$2,150,000", "$5,000/wk" } };
    auto screen = settledSelection();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].title);
        const auto& opened = screen->characterAvatars[i];
        // After closing, the last portrait to come back is index 3, or index 2 when index 3 is the
        // one opened.
        const auto& waiting = screen->characterAvatars[i == 3 ? 2 : 3]; // the last to come back
        app.clickOn(*opened->artwork); // a portrait answers at once
        EXPECT_EQ(screen->currentModel, opened->model);
        ASSERT_TRUE(detailsShown(*screen));
        EXPECT_EQ(screen->titleText->getText(), expected[i].title);
        EXPECT_EQ(screen->descriptionText->getText(), opened->model->description);
        EXPECT_EQ(screen->estateInfo->keyText->getText(), "Starting Estate :");
        EXPECT_EQ(screen->estateInfo->valueText->getText(), expected[i].estate);
        EXPECT_EQ(screen->moneyInfo->keyText->getText(), "Money :");
        EXPECT_EQ(screen->moneyInfo->valueText->getText(), expected[i].money);
        EXPECT_EQ(screen->incomeInfo->keyText->getText(), "Basic Income :");
        EXPECT_EQ(screen->incomeInfo->valueText->getText(), expected[i].income);
        // At the click, the other portraits are disabled and dimmed to 0.4 at once, before any
        // time passes.
        for (size_t other = 0; other < 4; ++other) {
            if (other != i) {
                EXPECT_FALSE(screen->characterAvatars[other]->enabled) << other;
                EXPECT_DOUBLE_EQ(screen->characterAvatars[other]->artwork->alpha(), 0.4) << other;
            }
        }
        // After 0.7 s the opened portrait has moved to x 200 and the others have faded out
        // completely.
        app.stepSeconds(0.7);
        EXPECT_EQ(opened->artwork->x(), 200);
        EXPECT_EQ(opened->artwork->alpha(), 1);
        for (size_t other = 0; other < 4; ++other) {
            if (other != i) {
                EXPECT_EQ(screen->characterAvatars[other]->artwork->alpha(), 0) << other;
            }
        }

        // The faded portraits take no clicks; the open one closes the character.
        app.clickOn(*waiting->artwork);
        // The click on a faded portrait changed nothing; the same character is still open.
        EXPECT_EQ(screen->currentModel, opened->model);
        app.clickOn(*opened->artwork);
        // Closing clears the character and hides the details at once, without waiting for the
        // animation.
        EXPECT_FALSE(screen->currentModel);
        EXPECT_FALSE(detailsShown(*screen));
        app.stepSeconds(0.2);
        EXPECT_GT(opened->artwork->x(), 200); // the open portrait goes back at once, the others in turn
        // The waiting portrait already stands at its home x but is still transparent, its turn to
        // fade in not yet come.
        EXPECT_EQ(waiting->artwork->x(), HOME_X[i == 3 ? 2 : 3]);
        EXPECT_EQ(waiting->artwork->alpha(), 0);
        app.stepSeconds(PORTRAITS_SLID_IN_SECONDS);
        expectRowAtHome(*screen);
    }
}

TEST_F(SelectCharacterScreenTest, APortraitWaitingToSlideInTakesNoPressUntilItIsDrawn)
{
    // Presses act again half a second after the screen shows, or after a character closes, but
    // the last portrait to come back starts later: until it is drawn its place looks empty.
    auto screen = startNewGame();
    // The first round covers the initial show. Its last step closes portrait 3, which sets up the
    // second round, where portrait 2 is the last to come back.
    for (size_t waiting : { 3, 2 }) {
        SCOPED_TRACE(waiting == 3 ? "as the screen shows" : "after the last character closed");
        const auto& portrait = *screen->characterAvatars[waiting];
        // Waits until presses act on the back icon, so the refused click below can only be due to
        // the portrait not being drawn yet.
        waitUntilPressesActOn(*screen->backButton->artwork);
        ASSERT_FALSE(portrait.artwork->isShown());
        app.clickOn(*portrait.artwork);
        EXPECT_FALSE(screen->currentModel);
        // Steps frame by frame only until the portrait is drawn; from then on the same click opens
        // its character.
        while (!portrait.artwork->isShown())
            app.step();
        app.clickOn(*portrait.artwork);
        EXPECT_EQ(screen->currentModel, portrait.model);
        app.stepSeconds(PORTRAITS_SLID_IN_SECONDS);
        app.clickOn(*screen->characterAvatars[3]->artwork); // open: closes it
    }
}

TEST_F(SelectCharacterScreenTest, TheBackIconClosesAnOpenCharacterElseReturnsToTheTitle)
{
    auto screen = settledSelection();
    // Watches only requestIntroScreen, so any other request this test causes is ignored.
    RequestLog log;
    log.watch("requestIntroScreen", EventBus::requestIntroScreen);
    // With a character open, the first back click only closes it: the screen stays and nothing is
    // requested.
    click(*screen->characterAvatars[2]);
    click(*screen->backButton);
    EXPECT_FALSE(screen->currentModel);
    EXPECT_FALSE(detailsShown(*screen));
    EXPECT_EQ(shownScreen(), screen);
    EXPECT_TRUE(log.entries.empty());

    // With nothing open, the back click asks for the title screen and names this screen as the one
    // asking.
    click(*screen->backButton);
    ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestIntroScreen" }));
    EXPECT_EQ(log.entries[0].payload.as<SelectCharacterScreen>(), screen);
    EXPECT_TRUE(shown<IntroScreen>());
}

TEST_F(SelectCharacterScreenTest, ChoosingACharacterStartsTheGameWithItsMoneyAndBuysItsStartingEstate)
{
    RequestLog log;
    log.watch("requestPurchaseEstateAt", EventBus::requestPurchaseEstateAt);
    log.watch("requestEstateScreen", EventBus::requestEstateScreen);
    log.watch("newGameStarted", EventBus::newGameStarted);
    size_t estatesWhenStarted = 0;
    double moneyWhenStarted = 0;
    // Records the estate count and the money at the moment newGameStarted is dispatched, to show
    // what the game held when it started.
    EventBus::newGameStarted.add(Listener([&](const Dynamic& game) {
        estatesWhenStarted = game.as<SaveGame>()->estates.size();
        moneyWhenStarted = game.as<SaveGame>()->money;
    }));
    for (size_t i = 0; i < 4; ++i) {
        // Each round starts a new game through the menu, and the game created by New Game is the
        // one that must be filled.
        auto screen = settledSelection();
        auto game = Main::activeGame();
        const auto character = screen->characterAvatars[i]->model;
        SCOPED_TRACE(character->title);
        // Clears what the start-up sent, so the log holds only the effects of choosing.
        log.entries.clear();

        click(*screen->characterAvatars[i]);
        clickText("Choose");

        // Choosing fills the active game; it does not replace it.
        EXPECT_EQ(game, Main::activeGame());
        EXPECT_EQ(game->player->character, character);
        EXPECT_DOUBLE_EQ(game->money, character->startingMoney); // credited the value it then pays
        ASSERT_EQ(game->estates.size(), 1u);
        EXPECT_EQ(game->estates[0]->getLocation(), character->get_startingEstate());
        // The purchase asks for the estate screen while it is served, so the log holds that first.
        ASSERT_EQ(log.signals(),
            (std::vector<std::string> { "requestEstateScreen", "requestPurchaseEstateAt", "newGameStarted" }));
        // The estate-screen request carries the new estate, the purchase carries the starting
        // location row, and newGameStarted carries the game.
        EXPECT_EQ(log.entries[0].payload.as<Estate>(), game->estates[0]);
        EXPECT_EQ(log.entries[1].payload.as<MapLocationRow>(), character->get_startingEstate());
        EXPECT_EQ(log.entries[2].payload.as<SaveGame>(), game);
        EXPECT_EQ(estatesWhenStarted, 1u); // started after the purchase
        EXPECT_DOUBLE_EQ(moneyWhenStarted, character->startingMoney);
    }
}

TEST_F(SelectCharacterScreenTest, APayloadThatIsNoPortraitOrAGameMissingIsRefusedWithAClearError)
{
    auto screen = settledSelection();
    // Runs handle and passes only if it throws a runtime_error with exactly this message.
    // Returning normally is recorded as a failure, and other exception types are not caught here.
    const auto expectRefused = [](const std::function<void()>& handle, const std::string& message) {
        try {
            handle();
            ADD_FAILURE() << "accepted, expected: " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    // A string payload and a button payload are both refused; the message names the payload
    // through describe().
    expectRefused([&] { screen->onCharacterAvatarSelected(Dynamic("Lady")); }, "Not a character's portrait: Lady");
    expectRefused([&] { screen->onCharacterAvatarSelected(Dynamic(screen->chooseButton)); },
        "Not a character's portrait: " + Dynamic(screen->chooseButton).describe());
    // The refused payloads opened no character and showed no details.
    EXPECT_FALSE(screen->currentModel);
    EXPECT_FALSE(detailsShown(*screen));

    click(*screen->characterAvatars[0]);
    const std::string name = screen->currentModel->name;
    auto game = Main::activeGame();
    // With no active game, choosing throws a message that names the open character. The game is
    // restored afterwards so the test can check what the failed choice left behind.
    Main::saves->activeGame = nullptr;
    expectRefused(
        [&] { screen->onChooseButton(Dynamic()); }, "Cannot choose " + name + ", no active game has been set.");
    Main::saves->activeGame = game;
    // The failed choice set no character, bought no estate and left the selection screen shown.
    EXPECT_FALSE(game->player->character);
    EXPECT_TRUE(game->estates.empty());
    EXPECT_EQ(shownScreen(), screen);
}

} // namespace
} // namespace maid::test
