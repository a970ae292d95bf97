// The title screen through the real start-up: shown first with nothing asked, its buttons
// waiting for the saved games, its four posing figures, and where each button leads.
#include "game/screens/IntroScreen.h"

#include "game/dbvos/HairColourRow.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/RequestLog.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/support/ScriptedRandom.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidUI.h"
#include "platform/runtime/ValueText.h"

namespace maid::test {
namespace {

// The title screen is checked with the random source scripted during start-up, so each of the four
// figures takes one value from NAME_DRAWS as its name. stepUntil moves the application clock to
// fixed millisecond marks after start. The checks cover the screen's child order and button
// places, and both buttons staying disabled at 0.4 alpha before being enabled one after the other.
// They also cover the figures' places, poses and hair colours, the look each figure takes from its
// name, the staggered fade-in, and where New game, Load game and Escape lead.
const std::vector<double> NAME_DRAWS { 0.25, 0.123456789012345, 0.5, 0.75 };

// Starts the game and stops the clock there, before the saved games are read; the figures'
// names are drawn from a scripted source.
class IntroScreenTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The script must be in place before startGame, because the figures draw their names while
        // the game starts.
        ScopedScriptedRandom random;
        random->script(NAME_DRAWS);
        startGame();
        EXPECT_EQ(random->left(), 0u); // one draw per figure
        intro = shown<IntroScreen>();
        ASSERT_TRUE(intro);
    }
    // Steps to an absolute time since start, not by an amount: at 960 ms, stepUntil(1458) steps
    // 0.498 s.
    void stepUntil(int64_t milliseconds) { app.stepSeconds(double(milliseconds - app.now()) / 1000); }
    // Steps until both buttons can be used.
    void waitForTheButtons() { stepUntil(1700); }

    std::shared_ptr<IntroScreen> intro;
};

TEST_F(IntroScreenTest, TheTitleIsShownAtStartUpWithNothingToGoBackTo)
{
    EXPECT_TRUE(Main::screenController->get_screenHistory().empty());
    EXPECT_EQ(Main::screenController->get_backgroundColor(), 0x207EFF);
    EXPECT_EQ(intro->backgroundColor, 0x207EFF);
    auto& children = intro->artwork->children();
    ASSERT_EQ(children.size(), 7u); // the picture, four figures, then the buttons above them
    EXPECT_EQ(children[0], intro->background);
    EXPECT_EQ(children[5], intro->newButton->artwork);
    EXPECT_EQ(children[6], intro->loadButton->artwork);
    EXPECT_EQ(intro->newButton->artwork->x(), 480);
    EXPECT_EQ(intro->newButton->artwork->y(), 350);
    EXPECT_EQ(intro->loadButton->artwork->x(), 480);
    EXPECT_EQ(intro->loadButton->artwork->y(), 410);
}

TEST_F(IntroScreenTest, TheButtonsIgnoreClicksUntilTheSavedGamesAreReadThenComeOnOneAfterTheOther)
{
    RequestLog log;
    log.watch("requestNewGame", EventBus::requestNewGame);
    log.watch("requestLoadGameScreen", EventBus::requestLoadGameScreen);
    stepUntil(960); // the screen has faded in; the saved games are read at 1000 ms
    for (const auto& button : { intro->newButton, intro->loadButton }) {
        EXPECT_FALSE(button->enabled);
        EXPECT_DOUBLE_EQ(button->artwork->alpha(), 0.4);
    }
    // Clicks on disabled buttons send no request and leave the title shown.
    clickText("New game");
    clickText("Load game");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), intro);

    // The marks sit between frames: New game comes on between 1458 and 1541 ms, and Load game
    // later, between 1583 and 1625 ms.
    stepUntil(1458); // frames come every 41.7 ms
    EXPECT_FALSE(intro->newButton->enabled);
    stepUntil(1541);
    EXPECT_TRUE(intro->newButton->enabled);
    stepUntil(1583);
    EXPECT_FALSE(intro->loadButton->enabled);
    stepUntil(1625);
    EXPECT_TRUE(intro->loadButton->enabled);
    // Load game is usable before its fade ends, so its alpha is still under 1.
    EXPECT_LT(intro->loadButton->artwork->alpha(), 1);

    stepUntil(2500); // each fades in over 0.8 s
    EXPECT_DOUBLE_EQ(intro->newButton->artwork->alpha(), 1);
    EXPECT_DOUBLE_EQ(intro->loadButton->artwork->alpha(), 1);
    clickText("Load game");
    EXPECT_EQ(log.signals(), (std::vector<std::string> { "requestLoadGameScreen" }));
    EXPECT_TRUE(log.entries[0].payload.as<ButtonUI>()); // the button sends itself
}

TEST_F(IntroScreenTest, FourFiguresPoseInTheirPlacesWithTheirOwnHairColours)
{
    struct Expected {
        double x, y;
        const char* hairColour;
    };
    const Expected expected[]
        = { { 165, 130, "Golden" }, { 365, 200, "Red" }, { 615, 165, "Light Brown" }, { 815, 155, "Ultra Pink" } };
    ASSERT_EQ(intro->figures.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& figure = intro->figures[i];
        EXPECT_EQ(figure->artwork->x(), expected[i].x);
        EXPECT_EQ(figure->artwork->y(), expected[i].y);
        EXPECT_EQ(figure->poseFrame, int32_t(i));
        EXPECT_EQ(figure->artwork->parent(), intro->artwork.get());
        // Hair colour is checked against a fixed name for each place, not against the recruit made
        // from the figure's name below.
        EXPECT_EQ(figure->model->hairColour->name, expected[i].hairColour);

        // The rest of the look, and the recruit herself, follow from the drawn name.
        const std::string name = pf::rt::formatFloat(NAME_DRAWS[i]);
        EXPECT_EQ(figure->model->name, name);
        // A recruit made from the same name and dressed by assignOutfit must match the figure in
        // every look field and in personality, so these follow from the name alone.
        auto sameName = Main::hirelingProvider->makeHirelingByName(name);
        OutfitProvider::assignOutfit(*sameName);
        EXPECT_EQ(figure->model->outfitType, sameName->outfitType);
        EXPECT_EQ(figure->model->outfitColour, sameName->outfitColour);
        EXPECT_EQ(figure->model->undergarmentColour, sameName->undergarmentColour);
        EXPECT_EQ(figure->model->hairType, sameName->hairType);
        EXPECT_EQ(figure->model->hairAccessory, sameName->hairAccessory);
        EXPECT_EQ(figure->model->accessory, sameName->accessory);
        EXPECT_EQ(figure->model->describePersonality(), sameName->describePersonality());
    }
    EXPECT_EQ(intro->figures[1]->model->name, "0.123456789"); // ten significant digits
}

TEST_F(IntroScreenTest, TheFiguresFadeInOneAfterAnotherFromOneSecondAfterTheFirstShow)
{
    auto alphas = [this] {
        std::vector<double> values;
        for (const auto& figure : intro->figures)
            values.push_back(figure->artwork->alpha());
        return values;
    };
    EXPECT_EQ(alphas(), (std::vector<double> { 0, 0, 0, 0 }));
    // Nothing shows at 1000 ms. By 1250 ms only the first figure has begun, and at 2750 ms the
    // first is done while the fourth is part way in.
    stepUntil(1000);
    EXPECT_EQ(alphas(), (std::vector<double> { 0, 0, 0, 0 }));
    stepUntil(1250);
    EXPECT_GT(alphas()[0], 0);
    EXPECT_EQ(alphas()[1], 0);
    stepUntil(2750);
    EXPECT_EQ(alphas()[0], 1);
    EXPECT_GT(alphas()[3], 0);
    EXPECT_LT(alphas()[3], 1);
    stepUntil(3500);
    EXPECT_EQ(alphas(), (std::vector<double> { 1, 1, 1, 1 }));

    // Coming back shows the same figures, already there.
    EventBus::requestGamePause.dispatch();
    clickText("Continue");
    EXPECT_EQ(shownScreen(), intro);
    EXPECT_EQ(intro->figures.size(), 4u);
    EXPECT_EQ(alphas(), (std::vector<double> { 1, 1, 1, 1 }));
}

TEST_F(IntroScreenTest, NewGameReplacesTheActiveGameAndLeadsToCharacterSelection)
{
    // An existing active game is set first, so the test can see New game replace it.
    auto played = std::make_shared<SaveGame>();
    Main::saves->activeGame = played;
    waitForTheButtons();
    clickText("New game");
    auto selection = shown<SelectCharacterScreen>();
    ASSERT_TRUE(selection);
    ASSERT_TRUE(Main::activeGame());
    EXPECT_NE(Main::activeGame(), played);
    EXPECT_EQ(Main::activeGame()->money, 1200000);

    // The test steps 1.5 s before the back click and 0.15 s after it, and only then checks the
    // screen.
    app.stepSeconds(1.5);
    app.clickOn(*selection->backButton->artwork);
    app.stepSeconds(0.15);
    EXPECT_EQ(shownScreen(), intro);
}

TEST_F(IntroScreenTest, LoadGameLeadsToTheLoadScreenAndBackAndEscapeToTheGameMenu)
{
    waitForTheButtons();
    clickText("Load game");
    auto load = shown<LoadGameScreen>();
    ASSERT_TRUE(load);
    app.stepSeconds(0.6);
    app.clickOn(*load->backButton->artwork);
    app.stepSeconds(0.15);
    EXPECT_EQ(shownScreen(), intro);

    // Escape on the title opens the game menu, and Continue returns to the title.
    app.pressKey(KEY_ESCAPE);
    ASSERT_TRUE(shown<PauseScreen>());
    clickText("Continue");
    EXPECT_EQ(shownScreen(), intro);
}

} // namespace
} // namespace maid::test
