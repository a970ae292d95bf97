// The player is never stranded, through the real start-up: a screen that fails to show leaves
// the one before shown and working, and a "Continue" pressed on the game menu just after "New
// Game" does not lead back to the dropped game.
#include "game/controller/KeyController.h"
#include "game/play/DroppedErrors.h"
#include "game/play/PlayableCheck.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/StaffFixture.h"
#include "game/ui/IconButtonUI.h"

#include <optional>
#include <string>
#include <vector>

namespace maid::test {
namespace {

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
    template <class Back>
    void expectTheWaysOutWork(const std::shared_ptr<Screen>& screen, const IconButtonUI& backIcon)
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

    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> { "Cannot list the maids, no estate is being looked at." });
    EXPECT_EQ(shownScreen(), estate);
    expectOnlyTheCurrentScreenShown();
    EXPECT_EQ(Main::screenController->get_screenHistory(), history);
    EXPECT_EQ(Main::screenController->get_backgroundColor(), estate->backgroundColor);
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
    EXPECT_TRUE(dropped.refusals().empty());
}

} // namespace
} // namespace maid::test
