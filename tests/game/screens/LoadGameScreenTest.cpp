#include "game/screens/LoadGameScreen.h"

#include "game/screens/ContinueScreen.h"
#include "game/screens/SaveSlotsFixture.h"

namespace maid::test {
namespace {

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
    for (size_t slot = 0; slot < 4; ++slot)
        clickSlot(slot);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), screen);

    EventBus::requestLastScreen.dispatch();
    saveTwoGames();
    openLoadScreen();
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
    for (size_t slot : { 0, 2 }) {
        SCOPED_TRACE(slot);
        openLoadScreen();
        auto slotGame = Main::saves->get_saveSlots()[slot];
        clickSlot(slot);

        // The greeting is asked for while the load is served, so it is recorded first.
        ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestMessageShow", "requestLoadSaveGame" }));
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
    for (int32_t slot = 0; slot < 4; ++slot)
        saveIn(slot);
    auto screen = openLoadScreen();
    ASSERT_EQ(screen->artwork->alpha(), 1);

    clickText("Clear All Saves");
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestClearAllSaves" });
    EXPECT_EQ(log.entries[0].payload.as<Screen>(), screen);
    for (const auto& game : Main::saves->get_saveSlots())
        EXPECT_FALSE(game);
    EXPECT_EQ(shownScreen(), screen);
    EXPECT_LT(screen->artwork->alpha(), 1); // fading in again
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { "< No Autosave >", "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));
    for (const auto& button : screen->slotButtons)
        EXPECT_FALSE(button->action);
    app.stepSeconds(0.5);
    EXPECT_EQ(screen->artwork->alpha(), 1);
}

} // namespace
} // namespace maid::test
