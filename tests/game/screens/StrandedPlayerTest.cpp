// The player is never stranded, through the real start-up: a change of screen is all or
// nothing. A button's delayed action does nothing once its screen has been replaced (a
// "Continue" pressed on the game menu just after "New Game" does not lead back to the dropped
// game); of two controls pressed within the delay each acts on what was shown at its press or
// not at all, while the ordinary delayed actions still act; loading a game moves the game, its
// clock and the screens together or not at all; and a change refused at any step leaves the
// player on the screen before, working as before.
#include "game/controller/KeyController.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/GameDate.h"
#include "game/model/Player.h"
#include "game/play/DroppedErrors.h"
#include "game/play/PlayableCheck.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/MaidListScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/PersonalityScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/screens/StaffFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/ShieldUI.h"
#include "game/ui/TextUI.h"
#include "platform/runtime/EventDelivery.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace maid::test {
namespace {

constexpr double RELEASE_AND_A_TICK_SECONDS = 2.2;

class StrandedPlayerTest : public StaffFixture {
protected:
    // The estate screen of a game with a maid hired, as the player sees it after a hire.
    std::shared_ptr<EstateScreen> estateWithAMaid()
    {
        played = newGame({ BRIDES_BAY });
        employ({ "Ada" }, BRIDES_BAY);
        EventBus::requestGamePause.dispatch();
        EventBus::requestEstateScreen.dispatch(estateAt(BRIDES_BAY));
        app.stepSeconds(1);
        return shown<EstateScreen>();
    }
    // Exactly the current screen's artwork is on the screen layer, and on the stage.
    void expectOnlyTheCurrentScreenShown() { EXPECT_EQ(PlayableCheck::whyNotPlayable(app), std::nullopt); }
    // Escape opens the game menu and its "Continue" comes back; then the back icon leads on.
    template <class Back> void expectTheWaysOutWork(const std::shared_ptr<Screen>& screen, const IconButtonUI& backIcon)
    {
        app.pressKey(KeyController::ESCAPE);
        ASSERT_TRUE(shown<PauseScreen>());
        clickText("Continue");
        ASSERT_EQ(shownScreen(), screen);
        expectOnlyTheCurrentScreenShown();
        app.stepSeconds(0.6);
        click(backIcon);
        EXPECT_TRUE(shown<Back>());
        expectOnlyTheCurrentScreenShown();
    }

    // The estate screen of a game owning these sites, with time running on it.
    std::shared_ptr<EstateScreen> estateWithTimeRunning(std::initializer_list<int32_t> sites = { BRIDES_BAY })
    {
        played = newGame(sites);
        app.stepSeconds(RELEASE_AND_A_TICK_SECONDS);
        auto estate = shown<EstateScreen>();
        if (!estate || clock().isFrozen())
            throw std::runtime_error("The estate screen is not shown with time running");
        return estate;
    }
    std::shared_ptr<LoadGameScreen> loadScreenFromTheGameMenu()
    {
        EventBus::requestGamePause.dispatch();
        EventBus::requestLoadGameScreen.dispatch();
        app.stepSeconds(0.6); // faded in
        return shown<LoadGameScreen>();
    }
    // Slot 1 holding a game with two estates, slot 2 a game without: the load screen shows them.
    std::shared_ptr<LoadGameScreen> loadScreenOfAGameWithTwoEstatesAndOneWithout()
    {
        newGame({ BRIDES_BAY, CARDIFF });
        EventBus::requestSaveInSlot.dispatch(1);
        EventBus::requestGamePause.dispatch();
        EventBus::requestNewGame.dispatch();
        EventBus::requestSaveInSlot.dispatch(2);
        return loadScreenFromTheGameMenu();
    }
    // Presses the controls one frame apart, well within the buttons' 0.1 s delay, once presses
    // act, then lets every action due run.
    void pressAtOnce(std::initializer_list<std::reference_wrapper<const BaseUI>> controls)
    {
        waitUntilPressesActOn(*controls.begin()->get().artwork);
        for (const BaseUI& control : controls) {
            app.clickOn(*control.artwork);
            app.step();
        }
        app.stepSeconds(0.2);
    }
    // Named presses and their checks, each run in a new game; after each the game can be
    // played on and the platform dropped no error.
    struct Flow {
        std::string name;
        std::function<void()> pressAndCheck;
    };
    void playFlows(const std::vector<Flow>& flows)
    {
        for (const Flow& flow : flows) {
            SCOPED_TRACE(flow.name);
            flow.pressAndCheck();
            expectPlayable();
            EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> {});
        }
    }
    TimeController& clock() const { return *main->gameControllers->timeController; }
    std::string calendar() const { return clock().getDate()->serialize(); }
    void expectPlayable() { EXPECT_EQ(PlayableCheck::whyNotPlayable(app), std::nullopt); }

    DroppedErrors dropped;
    std::shared_ptr<SaveGame> played;
};

TEST_F(StrandedPlayerTest, AScreenThatFailsToShowLeavesTheScreenBeforeCurrentOnTheLayerAndWorking)
{
    auto estate = estateWithAMaid();
    ASSERT_TRUE(estate);
    // A game whose estate on show is not known (as after a load): the maid list cannot show.
    played->currentEstate = nullptr;
    const auto history = Main::screenController->get_screenHistory();

    click(*estate->maidListButton);

    EXPECT_EQ(
        dropped.takeUnexpected(), std::vector<std::string> { "Cannot list the maids, no estate is being looked at." });
    EXPECT_EQ(shownScreen(), estate);
    expectOnlyTheCurrentScreenShown();
    EXPECT_EQ(Main::screenController->get_screenHistory(), history);
    EXPECT_EQ(Main::screenController->get_backgroundColor(), estate->backgroundColor);
    const std::string date = calendar();
    app.stepSeconds(RELEASE_AND_A_TICK_SECONDS); // the release it was told of still comes
    EXPECT_FALSE(clock().isFrozen());
    EXPECT_NE(calendar(), date);
    expectTheWaysOutWork<ContinueScreen>(estate, *estate->backButton);
    EXPECT_TRUE(dropped.takeUnexpected().empty());
}

TEST_F(StrandedPlayerTest, ContinuePressedJustAfterNewGameLeavesTheNewGameOnCharacterSelection)
{
    ASSERT_TRUE(estateWithAMaid());
    app.pressKey(KeyController::ESCAPE);
    app.stepSeconds(0.6);
    app.clickOn(*shownText("New Game"));
    app.step(); // within the buttons' 0.1 s delay
    app.clickOn(*shownText("Continue"));
    app.stepSeconds(0.3);

    auto selection = shown<SelectCharacterScreen>();
    ASSERT_TRUE(selection);
    expectOnlyTheCurrentScreenShown();
    EXPECT_NE(Main::activeGame(), played);
    EXPECT_TRUE(Main::activeGame()->estates.empty());
    expectTheWaysOutWork<IntroScreen>(selection, *selection->backButton);
    EXPECT_TRUE(dropped.takeUnexpected().empty());
}

// Each flow presses on one screen and ends on the screen named, having done what it checks.
TEST_F(StrandedPlayerTest, OrdinaryDelayedActionsActButAnActionWhoseScreenWasReplacedDoesNothing)
{
    playFlows({
        { "a button disabled just after its press still acts",
            [&] {
                auto estate = estateWithTimeRunning();
                app.clickOn(*estate->mapButton->artwork);
                estate->mapButton->disable();
                app.stepSeconds(0.15);
                EXPECT_TRUE(shown<MapScreen>());
                estate->mapButton->enable();
            } },
        { "Transfer on a row of the maid list, which the same press selects, still moves her",
            [&] {
                estateWithTimeRunning({ BRIDES_BAY, CARDIFF });
                auto aaron = employ({ "Aaron" }, BRIDES_BAY).front();
                EventBus::requestMaidListScreen.dispatch();
                auto list = shown<MaidListScreen>();
                ASSERT_TRUE(list);
                ASSERT_EQ(list->maidRows[0]->model, aaron);
                click(*list->maidRows[0]->moveButton);
                EXPECT_EQ(aaron->assignedLocationId, CARDIFF);
                EXPECT_EQ(shownScreen(), list);
            } },
        { "a screen's own action that saves and then changes the screen runs whole",
            [&] {
                estateWithTimeRunning();
                EventBus::requestGamePause.dispatch();
                EventBus::requestSaveGameScreen.dispatch();
                auto save = shown<SaveGameScreen>();
                ASSERT_TRUE(save);
                app.stepSeconds(0.6);
                click(*save->slotButtons[1]);
                ASSERT_TRUE(Main::saves->get_saveSlots()[1]);
                EXPECT_EQ(Main::saves->get_saveSlots()[1]->estates.size(), 1u);
                EXPECT_TRUE(shown<PauseScreen>());
            } },
        { "of two buttons pressed at once, the second does nothing once the first changed the screen",
            [&] {
                auto estate = estateWithTimeRunning();
                pressAtOnce({ *estate->mapButton, *estate->backButton });
                EXPECT_TRUE(shown<MapScreen>());
            } },
        { "Escape a frame after the map icon: the game menu shows and the map does not open",
            [&] {
                auto estate = estateWithTimeRunning();
                waitUntilPressesActOn(*estate->mapButton->artwork);
                app.clickOn(*estate->mapButton->artwork);
                app.step();
                app.pressKey(KeyController::ESCAPE);
                app.stepSeconds(0.2);
                EXPECT_TRUE(shown<PauseScreen>());
                EXPECT_TRUE(clock().isFrozen());
            } },
        { "a way back pressed just after a button that left its screen does nothing",
            [&] {
                estateWithTimeRunning();
                EventBus::requestGamePause.dispatch();
                auto menu = shown<PauseScreen>();
                ASSERT_TRUE(menu);
                app.stepSeconds(0.6);
                pressAtOnce({ *menu->saveGameButton, *menu->continueButton });
                EXPECT_TRUE(shown<SaveGameScreen>());
            } },
    });
}

// Two controls pressed within the buttons' delay, in either order: a hire, a dismissal, a
// maid viewed or an agency entered concerns what was shown at its press, or nothing happens.
TEST_F(StrandedPlayerTest, APairPressedWithinTheDelayActsOnlyOnWhatWasShownAtEachPress)
{
    std::vector<std::shared_ptr<Maid>> hired;
    std::vector<std::shared_ptr<Maid>> fired;
    EventBus::maidHired.add(Listener([&hired](const Dynamic& maid) { hired.push_back(maid.as<Maid>()); }));
    EventBus::maidFired.add(Listener([&fired](const Dynamic& maid) { fired.push_back(maid.as<Maid>()); }));
    // Presses the first control once presses act, and the second one frame later; then lets
    // every action due run.
    auto pressPair = [this](const BaseUI& first, const BaseUI& second) {
        waitUntilPressesActOn(*first.artwork);
        app.clickOn(*first.artwork);
        app.step();
        app.clickOn(*second.artwork);
        app.stepSeconds(0.2);
    };
    auto hiringScreen = [this] {
        played = newGame({ BRIDES_BAY });
        EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0));
        app.stepSeconds(0.6);
        return shown<HiringScreen>();
    };
    auto personalityPage = [this] {
        played = newGame({ BRIDES_BAY });
        auto maids = employ({ "Ada", "Beatrice", "Cora" }, BRIDES_BAY);
        EventBus::requestPersonalityScreen.dispatch(maids[0]);
        app.stepSeconds(0.6);
        return shown<PersonalityScreen>();
    };
    // On a page of maids, Next and the page's action pressed at once, in both orders: the
    // action pressed first concerns the maid shown; pressed after Next, that maid or nobody.
    auto expectPairsOnPage = [&](auto openPage, auto actionOf, auto shownOf, std::vector<std::shared_ptr<Maid>>& done) {
        for (bool actionFirst : { true, false }) {
            SCOPED_TRACE(actionFirst ? "the action, then Next" : "Next, then the action");
            done.clear();
            auto screen = openPage();
            ASSERT_TRUE(screen);
            const auto shownAtPresses = shownOf(*screen);
            const BaseUI& next = *screen->page->nextButton;
            const BaseUI& action = actionOf(*screen);
            pressPair(actionFirst ? action : next, actionFirst ? next : action);
            if (actionFirst) {
                EXPECT_EQ(namesOf(done), namesOf({ shownAtPresses }));
            }
            EXPECT_LE(done.size(), 1u);
            for (const auto& maid : done)
                EXPECT_EQ(maid->name, shownAtPresses->name);
        }
    };
    playFlows({
        { "Next and Hire",
            [&] {
                expectPairsOnPage(
                    hiringScreen, [](HiringScreen& hiring) -> const BaseUI& { return *hiring.hireButton; },
                    [](HiringScreen& hiring) { return hiring.maid; }, hired);
            } },
        { "Next and Fire",
            [&] {
                expectPairsOnPage(
                    personalityPage,
                    [](PersonalityScreen& personality) -> const BaseUI& { return *personality.fireButton; },
                    [](PersonalityScreen& personality) { return personality.currentMaid; }, fired);
            } },
        { "View on the maid list, then another row",
            [&] {
                played = newGame({ BRIDES_BAY });
                employ({ "Ada", "Beatrice" }, BRIDES_BAY);
                EventBus::requestMaidListScreen.dispatch();
                auto list = shown<MaidListScreen>();
                ASSERT_TRUE(list);
                app.stepSeconds(0.6);
                click(*list->maidRows[0]);
                const auto selected = list->currentRow->model;
                pressPair(*list->viewMaidButton, *list->maidRows[1]);
                auto personality = shown<PersonalityScreen>();
                ASSERT_TRUE(personality);
                EXPECT_EQ(personality->currentMaid->name, selected->name);
            } },
        { "the maid list icon, then a maid's figure",
            [&] {
                auto estate = estateWithAMaid();
                ASSERT_TRUE(estate);
                ASSERT_EQ(estate->avatars.size(), 1u);
                pressPair(*estate->maidListButton, *estate->avatars[0]);
                EXPECT_TRUE(shown<MaidListScreen>());
            } },
        { "Choose, then the character chosen",
            [&] {
                EventBus::requestNewGame.dispatch();
                auto selection = shown<SelectCharacterScreen>();
                ASSERT_TRUE(selection);
                app.stepSeconds(PORTRAITS_SLID_IN_SECONDS);
                const auto& chosen = selection->characterAvatars[1];
                click(*chosen);
                pressPair(*selection->chooseButton, *chosen);
                ASSERT_TRUE(shown<EstateScreen>());
                EXPECT_EQ(Main::activeGame()->player->character, chosen->model);
            } },
        { "the agencies' forward arrow, then another shield",
            [&] {
                played = newGame({ BRIDES_BAY });
                EventBus::requestShieldSelectScreen.dispatch();
                auto agencies = shown<ShieldSelectScreen>();
                ASSERT_TRUE(agencies);
                app.stepSeconds(0.6);
                std::vector<std::shared_ptr<ShieldUI>> open;
                std::ranges::copy_if(
                    agencies->shields, std::back_inserter(open), [](const auto& shield) { return shield->enabled; });
                ASSERT_GE(open.size(), 2u);
                click(*open[0]);
                app.stepSeconds(0.6); // the arrow has popped in
                pressPair(*agencies->forwardButton, *open[1]);
                auto hiring = shown<HiringScreen>();
                ASSERT_TRUE(hiring);
                EXPECT_EQ(hiring->agency->get_id(), open[0]->agency->get_id());
            } },
    });
}

// Slot 1 holds a game with two estates, slot 2 one without: pressed at once, the first slot's
// game is loaded whole and the second press does nothing.
TEST_F(StrandedPlayerTest, TwoSlotsPressedAtOnceLoadTheFirstWhollyAndWithoutError)
{
    auto load = loadScreenOfAGameWithTwoEstatesAndOneWithout();
    ASSERT_TRUE(load);

    pressAtOnce({ *load->slotButtons[1], *load->slotButtons[2] });

    auto hub = shown<ContinueScreen>();
    ASSERT_TRUE(hub);
    auto game = Main::activeGame();
    ASSERT_EQ(game->estates.size(), 2u);
    EXPECT_EQ(hub->activeGame, game);
    EXPECT_EQ(clock().getDate(), game->gameDate);
    EXPECT_EQ(hub->enterEstateButton->textField->text(), "Manage Estates");
    click(*hub->enterEstateButton);
    auto estate = shown<EstateScreen>();
    ASSERT_TRUE(estate);
    EXPECT_EQ(estate->activeGame, game);
    EXPECT_EQ(estate->textEstateName->getText(), game->estates.front()->getName());
    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> {});
}

// A load the screens refuse (here a slot's action come due on the hub it led to) is undone:
// the game played and its clock stay, and so does the hub.
TEST_F(StrandedPlayerTest, ALoadTheScreensRefuseLeavesTheGameItsClockAndTheHubAsTheyWere)
{
    auto load = loadScreenOfAGameWithTwoEstatesAndOneWithout();
    click(*load->slotButtons[1]);
    auto hub = shown<ContinueScreen>();
    ASSERT_TRUE(hub);
    const auto game = Main::activeGame();
    const auto date = clock().getDate();
    const auto history = Main::screenController->get_screenHistory();

    pf::rt::deliver([] { EventBus::requestLoadSaveGame.dispatch(Main::saves->get_saveSlots()[2]); });

    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> { "Cannot show same screen a second time" });
    EXPECT_EQ(Main::activeGame(), game);
    EXPECT_EQ(clock().getDate(), date);
    EXPECT_TRUE(clock().isFrozen());
    EXPECT_EQ(shownScreen(), hub);
    EXPECT_EQ(hub->activeGame, game);
    EXPECT_EQ(Main::screenController->get_screenHistory(), history);
    expectPlayable();
}

// Told something it cannot show, the hiring screen is refused: the estate screen stays as it
// was, its time running, its task piles and history kept.
TEST_F(StrandedPlayerTest, ARefusedSecondStepLeavesTheEstateScreenWorkingWithItsTimeRunning)
{
    auto estate = estateWithTimeRunning();
    const auto history = Main::screenController->get_screenHistory();
    const auto changes = Main::screenController->get_screenChanges();
    const std::string before = calendar();

    pf::rt::deliver([] { EventBus::requestHiringScreen.dispatch(); }); // no agency

    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> { "Cannot generate recruits for a null agency." });
    EXPECT_EQ(shownScreen(), estate);
    EXPECT_EQ(Main::screenController->get_screenHistory(), history);
    EXPECT_EQ(Main::screenController->get_screenChanges(), changes);
    EXPECT_EQ(Main::screenController->get_backgroundColor(), estate->backgroundColor);
    EXPECT_FALSE(clock().isFrozen());
    app.stepSeconds(1);
    EXPECT_NE(calendar(), before);
    expectPlayable();
    click(*estate->mapButton);
    EXPECT_TRUE(shown<MapScreen>());
}

// Told an estate it cannot show (one without a site), the estate screen had made it the
// estate looked at before it refused: the map screen stays, and so does the estate looked at.
TEST_F(StrandedPlayerTest, ARefusedEstateScreenPutsBackTheEstateLookedAt)
{
    auto estate = estateWithTimeRunning();
    click(*estate->mapButton);
    auto map = shown<MapScreen>();
    ASSERT_TRUE(map);
    const auto lookedAt = played->currentEstate;
    ASSERT_TRUE(lookedAt);

    pf::rt::deliver([] { EventBus::requestEstateScreen.dispatch(std::make_shared<Estate>()); });

    EXPECT_EQ(dropped.takeUnexpected(),
        std::vector<std::string> { "Cannot list resident maids, this estate has no location to search against." });
    EXPECT_EQ(shownScreen(), map);
    EXPECT_EQ(played->currentEstate, lookedAt);
    expectPlayable();
    click(*map->backButton);
    EXPECT_EQ(shownScreen(), estate);
    EXPECT_EQ(estate->textEstateName->getText(), lookedAt->getName());
}

// The pages keep where the player had paged to: a refused change does not show them anew.
TEST_F(StrandedPlayerTest, ARefusedChangeLeavesTheHiringAndPersonalityPagesWhereThePlayerPaged)
{
    played = newGame({ BRIDES_BAY });
    EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0));
    auto hiring = shown<HiringScreen>();
    ASSERT_TRUE(hiring);
    click(*hiring->page->nextButton);
    click(*hiring->page->nextButton);
    ASSERT_EQ(hiring->page->textHired->getText(), "Resumé\n#3 of 16");
    pf::rt::deliver([] { EventBus::requestEstateScreen.dispatch(std::make_shared<Estate>()); });
    EXPECT_EQ(shownScreen(), hiring);
    EXPECT_EQ(hiring->page->textHired->getText(), "Resumé\n#3 of 16");
    click(*hiring->page->nextButton);
    EXPECT_EQ(hiring->page->textHired->getText(), "Resumé\n#4 of 16");

    auto maids = employ({ "Ada", "Beatrice", "Cora" }, BRIDES_BAY);
    EventBus::requestPersonalityScreen.dispatch(maids[1]);
    auto personality = shown<PersonalityScreen>();
    ASSERT_TRUE(personality);
    click(*personality->page->nextButton);
    ASSERT_EQ(personality->currentMaid, maids[2]);
    pf::rt::deliver([] { EventBus::requestHiringScreen.dispatch(); }); // no agency
    EXPECT_EQ(shownScreen(), personality);
    EXPECT_EQ(personality->currentMaid, maids[2]);
    EXPECT_EQ(played->currentMaid, maids[1]);
    click(*personality->page->nextButton);
    EXPECT_EQ(personality->page->textHired->getText(), "Employed\n#1 of 3");
    EXPECT_EQ(dropped.takeUnexpected(),
        (std::vector<std::string> { "Cannot list resident maids, this estate has no location to search against.",
            "Cannot generate recruits for a null agency." }));
}

// The estate screen refuses a game without estates, and taking it off fails as well (a clock
// that cannot be stopped twice): the first refusal is the one reported, and the hub before is
// shown alone and works.
TEST_F(StrandedPlayerTest, AnUndoThatFailsTooReportsTheFirstErrorAndEndsOnTheWorkingScreenBefore)
{
    estateWithTimeRunning();
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestSaveInSlot.dispatch(1);
    auto load = loadScreenFromTheGameMenu();
    click(*load->slotButtons[1]);
    auto hub = shown<ContinueScreen>();
    ASSERT_TRUE(hub);
    int freezes = 0;
    EventBus::requestFreezeTime.add(Listener([&freezes](const Dynamic&) {
        if (++freezes == 2)
            throw std::runtime_error("The clock cannot be stopped twice");
    }));

    pf::rt::deliver([] { EventBus::requestEstateScreen.dispatch(); });

    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> { "No estate available to show." });
    EXPECT_EQ(freezes, 2); // told nothing to show, then taken off
    EXPECT_EQ(shownScreen(), hub);
    app.stepSeconds(RELEASE_AND_A_TICK_SECONDS);
    EXPECT_TRUE(clock().isFrozen()); // the release it had scheduled went with it
    expectPlayable();
    click(*hub->settingsButton);
    EXPECT_TRUE(shown<PauseScreen>());
}

} // namespace
} // namespace maid::test
