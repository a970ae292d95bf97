/*
 * Tests the load screen, opened from the game menu: which slots it offers, what loading a slot
 * does and how clearing every save resets it. SaveSlotsFixture plays games, saves them into
 * numbered slots and clicks slot buttons, while its request log records the signals sent. The
 * tests rely on the label text of each slot and on the order in which signals are logged. The last
 * fixture writes a saves file before the game starts, then captures what is printed while the
 * saved games are read.
 */
#include "game/screens/LoadGameScreen.h"

#include "game/controller/GameStores.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/SaveSlotsFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace maid::test {
namespace {

// Fixture that opens the load screen the way the player does, from the game menu.
class LoadGameScreenTest : public SaveSlotsFixture {
protected:
    std::shared_ptr<LoadGameScreen> openLoadScreen()
    {
        openFromGameMenu(EventBus::requestLoadGameScreen);
        return shown<LoadGameScreen>();
    }
    // Games told apart by their maids in slots 0 and 2; the slot list ends at slot 2.
    void saveTwoGames()
    {
        // Each save takes the game being played at that moment, so the second game is started
        // before slot 2 is saved.
        playGameWithMaids(1);
        saveIn(0);
        playGameWithMaids(2);
        saveIn(2);
    }
};

TEST_F(LoadGameScreenTest, OnlySlotsHoldingAGameCanBeChosen)
{
    auto screen = openLoadScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { "< No Autosave >", "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));
    // Clicking every slot, the empty ones included, must send no request and leave the screen
    // shown.
    for (size_t slot = 0; slot < 4; ++slot)
        clickSlot(slot);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), screen);

    // The earlier `screen` pointer is checked again below, so reopening is expected to reuse the
    // same screen object with fresh labels.
    EventBus::requestLastScreen.dispatch();
    saveTwoGames();
    openLoadScreen();
    // The game's slot list reaches only slot 2, yet the screen still shows four buttons, the last
    // one labelled empty.
    ASSERT_EQ(Main::saves->get_saveSlots().size(), 3u);
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { labelOfSlot(0), "< Empty Slot >", labelOfSlot(2), "< Empty Slot >" }));
    for (size_t slot : { 1, 3 })
        clickSlot(slot);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), screen);
}

TEST_F(LoadGameScreenTest, ASlotsGameBecomesTheGameBeingPlayedOnTheContinueHub)
{
    saveTwoGames();
    // Both filled slots are loaded in turn, each from a freshly opened load screen.
    for (size_t slot : { 0, 2 }) {
        SCOPED_TRACE(slot);
        openLoadScreen();
        auto slotGame = Main::saves->get_saveSlots()[slot];
        clickSlot(slot);

        // The greeting is asked for while the load is served, so it is recorded first.
        ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestMessageShow", "requestLoadSaveGame" }));
        // The load request carries the slot's own game, and afterwards the active game has the
        // same save name.
        EXPECT_EQ(log.entries.back().payload.as<SaveGame>(), slotGame);
        EXPECT_EQ(log.messages(), std::vector<std::string> { "Welcome back master!" });
        EXPECT_TRUE(shown<ContinueScreen>());
        ASSERT_TRUE(Main::saves->activeGame);
        EXPECT_EQ(Main::saves->activeGame->saveName, slotGame->saveName);
    }
}

TEST_F(LoadGameScreenTest, ClearAllSavesEmptiesEverySlotAtOnceAndShowsTheScreenAnew)
{
    playGameWithMaids(1);
    // Saving the one game into all four slots fills slot 0 as well, whose empty label reads as no
    // autosave, so the clear must reset that label too.
    for (int32_t slot = 0; slot < 4; ++slot)
        saveIn(slot);
    auto screen = openLoadScreen();
    // The screen has fully faded in before the clear, so the lower alpha afterwards can only come
    // from showing it anew.
    ASSERT_EQ(screen->artwork->alpha(), 1);

    clickText("Clear All Saves");
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestClearAllSaves" });
    // The clear request carries the load screen itself as its payload.
    EXPECT_EQ(log.entries[0].payload.as<Screen>(), screen);
    for (const auto& game : Main::saves->get_saveSlots())
        EXPECT_FALSE(game);
    EXPECT_EQ(shownScreen(), screen);
    EXPECT_LT(screen->artwork->alpha(), 1); // fading in again
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { "< No Autosave >", "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));
    // Emptied slots get no click action, so none of them can start a load.
    for (const auto& button : screen->slotButtons)
        EXPECT_FALSE(button->action);
    // Half a second of play is enough for the fade-in to reach full alpha again.
    app.stepSeconds(0.5);
    EXPECT_EQ(screen->artwork->alpha(), 1);
}

// The game started on a saves file whose slot 1 holds a game with an estate of an estate type
// no table knows, and slot 2 a sound game.
class UnplaceableEstateTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The file goes in the test home folder, under the saves store's name with a ".sol"
        // ending, so the game finds it when it starts.
        std::filesystem::path file = home.folder() / (std::string(GameStores::SAVES) + ".sol");
        std::filesystem::create_directories(home.folder());
        std::ofstream(file) << "oy5:savesoy5:slotsanoy7:estatesaoy4:namey5:Manory8:locationi71y4:typei99ghgoy7:"
                               "estatesaoy4:namey4:Homey8:locationi71y4:typei1ghghgg";
        // The file is written before the start, so it is the saves file the game reads.
        startGame();
        // The listener is added before the saved games are read, which happens only when time is
        // stepped below, so the start-up report is caught.
        EventBus::requestMessageShow.add(
            Listener([this](const Dynamic& text) { messages.push_back(text.describe()); }));
        // Output is captured only while the saved games are being read; that text is what the test
        // checks.
        printed = printedWhile([this] { app.stepSeconds(SAVED_GAMES_READ_SECONDS); });
    }
    // What the game prints on either stream while `run` runs.
    static std::string printedWhile(const std::function<void()>& run)
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        run();
        // Both streams are captured at once; the returned text puts standard output first, then
        // standard error.
        std::string text = ::testing::internal::GetCapturedStdout();
        return text + ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> messages;
    std::string printed;
};

TEST_F(UnplaceableEstateTest, TheSlotIsReportedOnceAtStartAndCannotBeLoaded)
{
    // The player sees one short message, while the printed report names the slot, the estate and
    // its type.
    EXPECT_EQ(messages,
        std::vector<std::string> {
            "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad." });
    EXPECT_NE(
        printed.find("Could not read saved game 1: The estate Manor cannot be placed: it has an unknown type 99."),
        std::string::npos)
        << printed;

    auto& slots = Main::saves->get_saveSlots();
    ASSERT_EQ(slots.size(), 3u);
    // The unreadable slot is left empty, while the sound game in slot 2 still loads.
    EXPECT_EQ(slots[1], nullptr);
    ASSERT_NE(slots[2], nullptr);
    EventBus::requestLoadSaveGame.dispatch(slots[2]);
    // Time is stepped before checking that the continue hub is shown with its button text.
    app.stepSeconds(0.6);
    EXPECT_TRUE(shown<ContinueScreen>());
    EXPECT_TRUE(shownText("Enter Mansion"));

    // Ten more seconds of play must print nothing, so the bad slot is reported only at start.
    EXPECT_EQ(printedWhile([this] { app.stepSeconds(10); }), "") << "nothing more is reported while the game runs";
    // Two messages: the start-up report and one greeting from the load.
    EXPECT_EQ(messages.size(), 2u) << "the greeting only";
}

} // namespace
} // namespace maid::test
