// The estate screen through the real start-up: its controls, the clock it stops and releases,
// the figures and task views of the estate shown, stepping through the owned estates, what
// each control asks for, and the estate name typed by the player, kept from the game's keys
// and carried unchanged through a saved game.
#include "game/screens/EstateScreen.h"

#include "game/GameControllers.h"
#include "game/controller/KeyController.h"
#include "game/controller/LoadController.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Estate.h"
#include "game/model/EstateTaskRecord.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/RequestLog.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/VariationsScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/support/SeededGameRandom.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/EstateTaskGeneratorUI.h"
#include "game/ui/EstateTasksUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/TaskParticleConnectorUI.h"
#include "game/ui/TextUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace maid::test {
namespace {

constexpr double RELEASE_SECONDS = 2.0;
constexpr double GAME_DAY_SECONDS = 2.0; // twenty ticks of a tenth of a second

class EstateScreenTest : public GameFixture {
protected:
    // The maids' choices of task, and so the moments their tasks end, are the same at every run.
    ScopedSeededGameRandom seededRandom { 1 };

    void SetUp() override
    {
        GameFixture::SetUp();
        screen = main->screenSwitcher->screenEstate;
        clock = main->gameControllers->timeController;
    }

    // A new game owning the estates at these sites, bought in this order; the last is shown.
    std::shared_ptr<SaveGame> newGame(std::initializer_list<int32_t> sites = { BRIDES_BAY })
    {
        EventBus::requestNewGame.dispatch();
        auto game = Main::saves->activeGame;
        for (int32_t site : sites) {
            if (shownScreen() == screen)
                EventBus::requestGamePause.dispatch();
            EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(site));
        }
        EventBus::newGameStarted.dispatch(game);
        return game;
    }
    // Recruits of an agency not hired yet, hired into the estate shown from the game menu as
    // from the hiring screen; each hire shows the estate screen again.
    std::vector<std::shared_ptr<Maid>> hire(size_t count)
    {
        const auto& alreadyHired = Main::saves->activeGame->hiredMaids;
        std::vector<std::shared_ptr<Maid>> hired;
        for (const auto& recruit : *Main::hirelingProvider->getRecruits(Main::dataModel().AGENCY->getRowCast(0)))
            if (hired.size() < count && std::ranges::find(alreadyHired, recruit) == alreadyHired.end())
                hired.push_back(recruit);
        for (const auto& maid : hired) {
            OutfitProvider::assignOutfit(*maid);
            EventBus::requestGamePause.dispatch();
            EventBus::requestHireMaid.dispatch(maid);
        }
        return hired;
    }
    // A key as the window delivers it: pressed, its character typed, released.
    void typeKey(int keyCode, const std::string& character)
    {
        app.host().keyDown(keyCode, character.empty() ? 0 : character[0], false, false);
        if (!character.empty())
            app.type(character);
        app.host().keyUp(keyCode, character.empty() ? 0 : character[0], false, false);
    }
    void focusName() { app.clickOn(*screen->textEstateName->text); }
    void clickEmptyGround() { app.click(150, 420); }
    void clearName()
    {
        const size_t characters = screen->textEstateName->getText().size();
        for (size_t i = 0; i < characters; ++i)
            typeKey(pf::display::Keyboard::BACKSPACE, "");
        ASSERT_EQ(screen->textEstateName->getText(), "");
    }
    std::string dateLine() const { return screen->textWeekYear->getText(); }
    std::string calendar() const { return clock->getDate()->serialize(); }
    static std::pair<std::string, std::string> lineTexts(const KeyValueTextUI& line)
    {
        return { line.keyText->getText(), line.valueText->getText() };
    }
    static int copiesShown(const EstateTaskStackUI& stack)
    {
        int shown = 0;
        for (const auto& copy : stack.tasks)
            shown += copy->artwork->visible() ? 1 : 0;
        return shown;
    }
    std::vector<double> figureXs() const
    {
        std::vector<double> xs;
        for (const auto& figure : screen->avatars)
            xs.push_back(figure->artwork->x());
        return xs;
    }

    std::shared_ptr<EstateScreen> screen;
    std::shared_ptr<TimeController> clock;
    RequestLog log;
};

TEST_F(EstateScreenTest, TheControlsStandInTheirPlacesBehindTheFigures)
{
    auto game = newGame();
    hire(1);
    ASSERT_EQ(shownScreen(), screen);
    EXPECT_EQ(screen->backgroundColor, 0x38761D);
    EXPECT_EQ(Main::screenController->get_backgroundColor(), 0x38761D);

    const auto& children = screen->artwork->children();
    const std::shared_ptr<pf::display::DisplayObject> order[] = { screen->background,
        screen->estateTaskGenerator->artwork, screen->imageEstateIcon, screen->textEstateName->artwork,
        screen->textIncome->artwork, screen->textExpenses->artwork, screen->textRooms->artwork,
        screen->textEfficiency->artwork, screen->textWeekYear->artwork, screen->backButton->artwork,
        screen->previousButton->artwork, screen->nextButton->artwork, screen->settingsButton->artwork,
        screen->hiringButton->artwork, screen->maidListButton->artwork, screen->mapButton->artwork,
        screen->estateTasks->artwork, screen->taskParticleConnector->artwork, screen->avatars.at(0)->artwork };
    ASSERT_EQ(children.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(children[i], order[i]) << i;

    struct Placed {
        const char* name;
        std::shared_ptr<BaseUI> control;
        double x, y;
    };
    auto w = [](const std::shared_ptr<BaseUI>& control) { return control->artwork->width(); };
    auto h = [](const std::shared_ptr<BaseUI>& control) { return control->artwork->height(); };
    const Placed placed[] = {
        { "back", screen->backButton, w(screen->backButton) / 2 + 20, 540 - h(screen->backButton) / 2 - 20 },
        { "previous", screen->previousButton, 630 - 5 - w(screen->previousButton) / 2, 30 },
        { "next", screen->nextButton, 630 + 5 + w(screen->nextButton) / 2, 30 },
        { "game menu", screen->settingsButton, 940 - w(screen->settingsButton) / 2,
            20 + h(screen->settingsButton) / 2 },
        { "agencies", screen->hiringButton, 940 - w(screen->hiringButton) / 2, 120 + h(screen->hiringButton) / 2 },
        { "maid list", screen->maidListButton, 940 - w(screen->maidListButton) / 2,
            220 + h(screen->maidListButton) / 2 },
        { "map", screen->mapButton, 940 - w(screen->mapButton) / 2, 320 + h(screen->mapButton) / 2 },
        { "name", screen->textEstateName, 80, 15 },
        { "income", screen->textIncome, 20, 200 },
        { "expenses", screen->textExpenses, 20, 240 },
        { "rooms", screen->textRooms, 20, 280 },
        { "efficiency", screen->textEfficiency, 20, 320 },
        { "date", screen->textWeekYear, 510, 50 },
        { "task stacks", screen->estateTasks, 30, 65 },
        { "task circles", screen->estateTaskGenerator, 480, 270 },
        { "particles", screen->taskParticleConnector, 0, 0 },
    };
    for (const auto& [name, control, x, y] : placed) {
        EXPECT_EQ(control->artwork->x(), roundHalfUp(x)) << name;
        EXPECT_EQ(control->artwork->y(), roundHalfUp(y)) << name;
    }
    EXPECT_TRUE(screen->previousButton->isShort);
    EXPECT_TRUE(screen->nextButton->isShort);
    EXPECT_EQ(screen->taskParticleConnector->target, screen->estateTaskGenerator);

    // The household picture centred on (40, 40).
    const auto& icon = *screen->imageEstateIcon;
    EXPECT_EQ(icon.x(), 40 - roundHalfUp(icon.width() / 2));
    EXPECT_EQ(icon.y(), 40 - roundHalfUp(icon.height() / 2));
    EXPECT_EQ(icon.bitmapData(), pf::assets::Assets::getBitmapData("img/icon/estate_icon_household.png"));

    // The name entry: white, 33 points, left-aligned in a box of 450 by 50.
    const auto& name = *screen->textEstateName->text;
    EXPECT_EQ(name.type(), pf::display::TextFieldType::Input);
    EXPECT_EQ(name.defaultTextFormat().color, 0xFFFFFFu);
    EXPECT_EQ(name.defaultTextFormat().size, 33);
    EXPECT_EQ(name.defaultTextFormat().align, pf::display::TextFormatAlign::Left);
    EXPECT_EQ(name.width(), 450);
    EXPECT_EQ(name.height(), 50);
    const auto& date = *screen->textWeekYear->text;
    EXPECT_EQ(date.defaultTextFormat().align, pf::display::TextFormatAlign::Right);
    EXPECT_EQ(date.width(), 300);
    EXPECT_EQ(date.height(), 35);
}

TEST_F(EstateScreenTest, TheDateLineReadsPausedUntilTimeIsReleasedTwoSecondsLaterThenFollowsEveryTick)
{
    newGame();
    EXPECT_EQ(dateLine(), "Paused");
    const std::string start = calendar();
    app.stepSeconds(RELEASE_SECONDS - 0.1);
    EXPECT_TRUE(clock->isFrozen());
    EXPECT_EQ(calendar(), start);
    EXPECT_EQ(dateLine(), "Paused");

    app.stepSeconds(0.35);
    EXPECT_FALSE(clock->isFrozen());
    EXPECT_NE(calendar(), start);
    EXPECT_EQ(dateLine(), clock->getDate()->toDisplayDate());
    for (int tick = 0; tick < 3; ++tick) {
        const std::string before = calendar();
        app.stepSeconds(TimeController::TICK_SECONDS);
        EXPECT_NE(calendar(), before);
        EXPECT_EQ(dateLine(), clock->getDate()->toDisplayDate());
    }
}

TEST_F(EstateScreenTest, TellingTheScreenAnEstateStopsTimeAndMovesTheReleaseToTwoSecondsAfterTheLatestTelling)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    app.stepSeconds(1);
    click(*screen->nextButton); // one second after the screen was shown
    const std::string start = calendar();
    app.stepSeconds(RELEASE_SECONDS - 0.2); // past the first release
    EXPECT_TRUE(clock->isFrozen());
    EXPECT_EQ(calendar(), start);
    EXPECT_EQ(dateLine(), "Paused");
    app.stepSeconds(0.4);
    EXPECT_FALSE(clock->isFrozen());
    EXPECT_EQ(dateLine(), clock->getDate()->toDisplayDate());

    // Once time runs, telling it again stops it at once.
    click(*screen->previousButton);
    EXPECT_TRUE(clock->isFrozen());
    EXPECT_EQ(dateLine(), "Paused");
}

// Any other screen stops time and cancels the pending release; every way back tells the
// screen its estate again, as a way in does: the same estate, its task piles as they are, and
// time released two seconds later. One estate, as every game starts: no Previous or Next.
TEST_F(EstateScreenTest, LeavingTheScreenStopsTimeAndEveryWayBackReleasesItTwoSecondsLater)
{
    struct Case {
        const char* name;
        double secondsBeforeLeaving;
        std::function<void()> leave;
        std::function<void()> comeBack;
    };
    auto escape = [this] { app.pressKey(KeyController::ESCAPE); };
    auto gameMenuContinue = [this] { clickText("Continue"); };
    const Case cases[] {
        { "the game menu's Continue before the release", 1, escape, gameMenuContinue },
        { "the game menu's Continue with time running", 4, escape, gameMenuContinue },
        { "Save Game, a slot, then the game menu's Continue", 4,
            [&] {
                escape();
                clickText("Save Game");
            },
            [&] {
                auto save = shown<SaveGameScreen>();
                ASSERT_TRUE(save);
                app.stepSeconds(0.6); // faded in
                click(*save->slotButtons[1]);
                ASSERT_TRUE(shown<PauseScreen>());
                gameMenuContinue();
            } },
        { "the variations screen's back icon", 4, [this] { app.pressKey(KeyController::KEY_V); },
            [this] {
                auto variations = shown<VariationsScreen>();
                ASSERT_TRUE(variations);
                click(*variations->backButton);
            } },
    };
    for (const auto& [name, secondsBeforeLeaving, leave, comeBack] : cases) {
        SCOPED_TRACE(name);
        auto game = newGame();
        const auto estate = game->currentEstate;
        app.stepSeconds(secondsBeforeLeaving);
        leave();
        ASSERT_NE(shownScreen(), screen);
        EXPECT_TRUE(clock->isFrozen());
        const std::string frozenAt = calendar();
        app.stepSeconds(3);
        EXPECT_EQ(calendar(), frozenAt);

        comeBack();
        ASSERT_EQ(shownScreen(), screen);
        EXPECT_EQ(game->currentEstate, estate);
        EXPECT_EQ(screen->textEstateName->getText(), estate->getName());
        EXPECT_EQ(dateLine(), "Paused");
        app.stepSeconds(0.5); // the piles' zooms are over
        const auto& records = estate->getTasks()->getTaskRecords();
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(copiesShown(*screen->estateTasks->stacks.at(i)), records[i]->getUnclaimedTaskCount()) << i;
        app.stepSeconds(RELEASE_SECONDS - 0.7); // told its estate 0.05 s before the way back returned
        EXPECT_TRUE(clock->isFrozen());
        EXPECT_EQ(calendar(), frozenAt);
        app.stepSeconds(0.4);
        EXPECT_FALSE(clock->isFrozen());
        EXPECT_NE(calendar(), frozenAt);
        EXPECT_EQ(dateLine(), clock->getDate()->toDisplayDate());
        EventBus::requestGamePause.dispatch();
    }
}

TEST_F(EstateScreenTest, ResidentsStandInOneRowCentredOnTheWindowAndFollowTheirTasks)
{
    auto game = newGame();
    auto& estate = *game->currentEstate;
    EXPECT_TRUE(screen->avatars.empty());
    EXPECT_FALSE(screen->maidListButton->enabled); // no maid hired yet
    EXPECT_EQ(screen->maidListButton->artwork->alpha(), BaseUI::DISABLED_ALPHA);

    auto maids = hire(3);
    ASSERT_EQ(shownScreen(), screen);
    EXPECT_TRUE(screen->maidListButton->enabled);
    ASSERT_EQ(screen->avatars.size(), 3u);
    EXPECT_EQ(figureXs(), (std::vector<double> { 540, 480, 420 })); // the figure made last first
    for (size_t i = 0; i < 3; ++i) {
        const auto& figure = *screen->avatars[2 - i];
        EXPECT_EQ(figure.model, maids[i]);
        EXPECT_EQ(figure.artwork->y(), 490);
        EXPECT_EQ(figure.get_scale(), 1);
    }
    EXPECT_EQ(screen->estateTasks->tasks, estate.getTasks());
    EXPECT_EQ(screen->estateTaskGenerator->currentEstate, game->currentEstate);

    // A few days of work: the stacks show the waiting tasks, and a finished task flies to the circles.
    std::shared_ptr<MaidUI> announced;
    EventBus::maidUITaskCompleted.add(Listener([&](const Dynamic& figure) { announced = figure.as<MaidUI>(); }));
    for (int step = 0; step < 200 && !announced; ++step)
        app.stepSeconds(0.1);
    ASSERT_TRUE(announced) << "no maid finished a task";
    EXPECT_NE(std::find(screen->avatars.begin(), screen->avatars.end(), announced), screen->avatars.end());
    const auto& particles = screen->taskParticleConnector->artwork->children();
    ASSERT_FALSE(particles.empty());
    EXPECT_TRUE(particles.back()->visible());
    app.stepSeconds(TaskParticleConnectorUI::FLIGHT_SECONDS + 0.1);
    EXPECT_EQ(particles.back()->x(), 480);
    EXPECT_EQ(particles.back()->y(), 270);

    app.stepSeconds(GAME_DAY_SECONDS + 1); // a day change, and the zooms it started are over
    const auto& records = estate.getTasks()->getTaskRecords();
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(copiesShown(*screen->estateTasks->stacks.at(i)), records[i]->getUnclaimedTaskCount()) << i;
}

TEST_F(EstateScreenTest, ADayChangeRefreshesIncomeExpensesAndEfficiencyButNotRooms)
{
    auto game = newGame();
    hire(1);
    auto& estate = *game->currentEstate;
    EXPECT_EQ(lineTexts(*screen->textIncome), std::pair(std::string("Income: "), estate.describeIncome()));
    EXPECT_EQ(lineTexts(*screen->textExpenses), std::pair(std::string("Expenses: "), estate.describeExpenses()));
    EXPECT_EQ(lineTexts(*screen->textRooms), std::pair(std::string("Rooms: "), estate.describeRooms()));
    EXPECT_EQ(lineTexts(*screen->textEfficiency), std::pair(std::string("Efficiency: "), estate.describeEfficiency()));

    for (const auto& line : { screen->textIncome, screen->textExpenses, screen->textRooms, screen->textEfficiency })
        line->text("stale", "stale");
    int days = 0;
    EventBus::dayChange.add(Listener([&](const Dynamic&) { ++days; }));
    while (days == 0)
        app.step();
    EXPECT_EQ(lineTexts(*screen->textIncome), std::pair(std::string("Income: "), estate.describeIncome()));
    EXPECT_EQ(lineTexts(*screen->textExpenses), std::pair(std::string("Expenses: "), estate.describeExpenses()));
    EXPECT_EQ(lineTexts(*screen->textEfficiency), std::pair(std::string("Efficiency: "), estate.describeEfficiency()));
    EXPECT_EQ(lineTexts(*screen->textRooms), std::pair(std::string("stale"), std::string("stale")));
}

TEST_F(EstateScreenTest, PreviousAndNextStepThroughTheOwnedEstatesInPurchaseOrderWrappingAround)
{
    auto game = newGame({ BRIDES_BAY });
    EXPECT_FALSE(screen->previousButton->artwork->visible());
    EXPECT_FALSE(screen->nextButton->artwork->visible());
    hire(1);
    EventBus::requestGamePause.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(CARDIFF));
    EventBus::requestGamePause.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(DAWYCK));
    hire(2);
    ASSERT_EQ(game->estates.size(), 3u);
    ASSERT_EQ(game->currentEstate, game->estates[2]);
    EXPECT_TRUE(screen->previousButton->artwork->visible());
    EXPECT_TRUE(screen->nextButton->artwork->visible());

    struct Step {
        std::shared_ptr<ButtonUI> button;
        size_t shown;
    };
    const Step steps[] = { { screen->nextButton, 0 }, { screen->nextButton, 1 }, { screen->nextButton, 2 },
        { screen->previousButton, 1 }, { screen->previousButton, 0 }, { screen->previousButton, 2 } };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        click(*steps[i].button);
        const auto& estate = game->estates[steps[i].shown];
        EXPECT_EQ(game->currentEstate, estate);
        EXPECT_EQ(screen->textEstateName->getText(), estate->getName());
        EXPECT_EQ(screen->avatars.size(), estate->getListOfResidentMaids().size());
        EXPECT_EQ(screen->estateTasks->tasks, estate->getTasks());
        EXPECT_EQ(screen->estateTaskGenerator->currentEstate, estate);
        EXPECT_EQ(screen->imageEstateIcon->bitmapData(),
            pf::assets::Assets::getBitmapData(estate->getType()->get_icon()->path));
    }
}

TEST_F(EstateScreenTest, EachControlAsksForItsScreenWithItsPayload)
{
    auto game = newGame();
    auto maids = hire(1);
    for (auto [name, signal] : { std::pair { "requestContinueScreen", &EventBus::requestContinueScreen },
             std::pair { "requestGamePause", &EventBus::requestGamePause },
             std::pair { "requestShieldSelectScreen", &EventBus::requestShieldSelectScreen },
             std::pair { "requestMaidListScreen", &EventBus::requestMaidListScreen },
             std::pair { "requestMapScreen", &EventBus::requestMapScreen },
             std::pair { "requestPersonalityScreen", &EventBus::requestPersonalityScreen } })
        log.watch(name, *signal);

    struct Case {
        const char* signal;
        std::function<std::shared_ptr<BaseUI>()> control;
        std::function<Dynamic()> payload;
    };
    const Case cases[] = {
        { "requestContinueScreen", [this] { return screen->backButton; }, [this] { return screen->backButton; } },
        { "requestGamePause", [this] { return screen->settingsButton; }, [this] { return screen->settingsButton; } },
        { "requestShieldSelectScreen", [this] { return screen->hiringButton; },
            [this] { return screen->hiringButton; } },
        { "requestMaidListScreen", [this] { return screen->maidListButton; },
            [this] { return screen->maidListButton; } },
        { "requestMapScreen", [this] { return screen->mapButton; },
            [&] { return Dynamic(game->currentEstate->getLocation()->get_map()); } },
        { "requestPersonalityScreen", [this] { return screen->avatars.at(0); }, [&] { return Dynamic(maids[0]); } },
    };
    for (const auto& [signal, control, payload] : cases) {
        SCOPED_TRACE(signal);
        if (shownScreen() != screen)
            EventBus::requestEstateScreen.dispatch();
        log.entries.clear();
        click(*control());
        ASSERT_EQ(log.signals(), std::vector<std::string> { signal });
        EXPECT_EQ(log.entries[0].payload.asObject(), payload().asObject());
    }
    EXPECT_NE(game->currentEstate->getLocation()->get_map(), nullptr);
}

TEST_F(EstateScreenTest, TypingTheNameRenamesTheEstateAtEveryKeystrokeUpToTwentyCharacters)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    auto& cardiff = *game->currentEstate;
    int changes = 0;
    screen->textEstateName->textChanged->add(Listener([&](const Dynamic&) { ++changes; }));
    focusName();
    clearName();
    for (const auto& [keyCode, letter] : { std::pair { 'N', "N" }, std::pair { 'E', "e" }, std::pair { 'W', "w" } }) {
        typeKey(keyCode, letter);
        EXPECT_EQ(cardiff.getName(), screen->textEstateName->getText());
    }
    EXPECT_EQ(cardiff.getName(), "New");
    EXPECT_EQ(changes, int(std::string("Cardiff").size()) + 3);

    app.type("port upon the Usk river");
    EXPECT_EQ(cardiff.getName(), "Newport upon the Usk"); // twenty characters

    clickEmptyGround();
    click(*screen->nextButton);
    EXPECT_EQ(screen->textEstateName->getText(), "Brides Bay");
    EXPECT_EQ(game->currentEstate->getName(), "Brides Bay");
    EXPECT_EQ(cardiff.getName(), "Newport upon the Usk");
}

TEST_F(EstateScreenTest, TwentyOfTheWidestLettersStayOnOneLineInsideTheNameBox)
{
    newGame();
    app.stepSeconds(Screen::FADE_IN_SECONDS);
    // The name as drawn without the caret, found as what it changes in the picture.
    struct Drawn {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    };
    const auto blank = [&] {
        focusName();
        clearName();
        clickEmptyGround();
        return app.render();
    }();
    auto drawn = [&](const std::string& name) {
        focusName();
        clearName();
        app.type(name);
        clickEmptyGround();
        auto picture = app.render();
        Drawn found;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.getPixel(x, y) != blank.getPixel(x, y))
                    found = { std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                        std::max(found.bottom, y) };
        return found;
    };
    const Drawn letter = drawn("W");
    const std::string widest(20, 'W');
    const Drawn line = drawn(widest);
    EXPECT_EQ(screen->textEstateName->getText(), widest);
    // One line: the rows of a single letter, never a second line over the task crosses.
    EXPECT_GE(line.top, letter.top - 1);
    EXPECT_LE(line.bottom, letter.bottom + 1);
    const auto box = screen->textEstateName->text->getBounds();
    EXPECT_EQ(box, (pf::display::Rectangle { 80, 15, 450, 50 }));
    EXPECT_GE(line.left, box.x);
    EXPECT_LT(line.right, box.right());
    EXPECT_GT(line.right, box.right() - 30); // the line fills the box
}

// A name wider than its box shows from its first letter whenever the player is not typing in
// it: once the typing ends, and on every later visit, which sets the name anew with the caret
// at its end. Only while it is typed in does it follow the caret to its end.
TEST_F(EstateScreenTest, ANameWiderThanItsBoxShowsFromItsFirstLetterUnlessItIsTypedIn)
{
    newGame({ BRIDES_BAY, CARDIFF });
    app.stepSeconds(Screen::FADE_IN_SECONDS);
    const std::string wide = "ШШШШШШШШШШШШШШ"
                             "ШШШШШШ"; // twenty of a letter wider than W
    const std::string start = wide.substr(0, 2 * 4); // four letters
    const auto typed = [&](const std::string& name, bool typing) {
        focusName();
        clearName();
        app.type(name);
        if (!typing)
            clickEmptyGround();
        return app.render();
    };
    const auto blank = typed("", false);
    const auto startDrawn = typed(start, false);
    // The columns of the box that the first letters take, found as what they change in it.
    const auto box = screen->textEstateName->text->getBounds();
    const int top = int(box.y), bottom = int(box.bottom()), left = int(box.x);
    int reach = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < int(box.right()); ++x)
            if (startDrawn.getPixel(x, y) != blank.getPixel(x, y))
                reach = std::max(reach, x);
    ASSERT_GT(reach, left + 40);
    const auto showsTheStart = [&](const pf::display::BitmapData& picture) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x <= reach; ++x)
                if (picture.getPixel(x, y) != startDrawn.getPixel(x, y))
                    return false;
        return true;
    };

    EXPECT_FALSE(showsTheStart(typed(wide, true))); // typed in: its end shows, by the caret
    EXPECT_TRUE(showsTheStart(typed(wide, false)));
    click(*screen->nextButton);
    ASSERT_NE(screen->textEstateName->getText(), wide);
    click(*screen->nextButton); // back to it: the name set anew
    ASSERT_EQ(screen->textEstateName->getText(), wide);
    EXPECT_TRUE(showsTheStart(app.render()));
}

// Whichever way a name wider than its box runs, it shows from its first letter while it is
// not typed in: the picture is the one the field shows while typed in with the caret before
// the first letter, but for the caret (at the box's left for a name running left to right, at
// its right for one running right to left, where the Previous button covers it).
TEST_F(EstateScreenTest, ANameWiderThanItsBoxShowsFromItsFirstLetterWhicheverWayItRuns)
{
    struct Case {
        const char* name;
        const char* typed; // twenty of wide letters
        bool leftToRight;
    };
    const Case cases[] = {
        { "Cyrillic", "ШШШШШШШШШШШШШШШШШШШШ", true },
        { "Hebrew", "שמשמשמשמשמשמשמשמשמשמ", false },
        { "Arabic", "شششششششششششششششششش", false },
    };
    newGame({ BRIDES_BAY, CARDIFF });
    app.stepSeconds(Screen::FADE_IN_SECONDS);
    const auto box = screen->textEstateName->text->getBounds();
    // The columns of the name's box in which two pictures differ.
    const auto differing = [&box](const pf::display::BitmapData& one, const pf::display::BitmapData& other) {
        std::vector<int> columns;
        for (int x = int(box.x); x < int(box.right()); ++x) {
            for (int y = int(box.y); y < int(box.bottom()); ++y) {
                if (one.getPixel(x, y) != other.getPixel(x, y)) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focusName();
        clearName();
        app.type(c.typed);
        const auto typingAtTheEnd = app.render();
        typeKey(pf::display::Keyboard::HOME, "");
        const auto typingAtTheStart = app.render();
        clickEmptyGround();
        const auto shown = app.render();

        EXPECT_GT(differing(typingAtTheEnd, shown).size(), 100u); // wider than the box
        const std::vector<int> caret = differing(typingAtTheStart, shown);
        EXPECT_LE(caret.size(), 1u);
        if (c.leftToRight) {
            EXPECT_EQ(caret, std::vector<int> { int(box.x) + 2 });
        }

        click(*screen->nextButton);
        click(*screen->nextButton); // back to it: the name set anew
        ASSERT_EQ(screen->textEstateName->getText(), c.typed);
        EXPECT_TRUE(differing(app.render(), shown).empty());
    }
}

TEST_F(EstateScreenTest, KeysTypedIntoTheNameStayThereUntilAClickElsewhereGivesThemBackToTheGame)
{
    auto game = newGame();
    for (auto [name, signal] : { std::pair { "requestVariationsScreen", &EventBus::requestVariationsScreen },
             std::pair { "requestGamePause", &EventBus::requestGamePause } })
        log.watch(name, *signal);
    focusName();
    clearName();
    typeKey(KeyController::KEY_V, "v");
    typeKey(KeyController::ESCAPE, "");
    typeKey(KeyController::KEY_V, "V");
    EXPECT_EQ(game->currentEstate->getName(), "vV");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), screen);

    clickEmptyGround();
    typeKey(KeyController::KEY_V, "v");
    EXPECT_EQ(log.signals(), std::vector<std::string> { "requestVariationsScreen" });
    EXPECT_EQ(game->currentEstate->getName(), "vV");
}

// A key held while a click moves the keyboard between the name and the game acts only where
// it was pressed: V or Escape typed into the name and released after a click elsewhere opens
// nothing; pressed on the estate and released (repeating too) after a click into the name,
// it neither types into the name nor opens anything.
TEST_F(EstateScreenTest, AKeyHeldAcrossAClickActsOnlyWhereItWasPressed)
{
    auto game = newGame();
    for (auto [name, signal] : { std::pair { "requestVariationsScreen", &EventBus::requestVariationsScreen },
             std::pair { "requestGamePause", &EventBus::requestGamePause } })
        log.watch(name, *signal);
    struct Case {
        const char* name;
        int keyCode;
        const char* character;
        bool pressedInTheName;
        const char* named; // the name afterwards, from "Ab"
    };
    const Case cases[] = {
        { "V pressed in the name", KeyController::KEY_V, "v", true, "Abv" },
        { "Escape pressed in the name", KeyController::ESCAPE, "", true, "Ab" },
        { "V pressed on the estate", KeyController::KEY_V, "v", false, "Ab" },
        { "Escape pressed on the estate", KeyController::ESCAPE, "", false, "Ab" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focusName();
        clearName();
        app.type("Ab");
        if (!c.pressedInTheName)
            clickEmptyGround();
        log.entries.clear();
        const auto pressOrRepeat = [&] {
            app.host().keyDown(c.keyCode, c.character[0], false, false);
            app.type(c.character);
        };
        pressOrRepeat();
        if (c.pressedInTheName)
            clickEmptyGround();
        else
            focusName();
        pressOrRepeat(); // held long enough to repeat
        app.host().keyUp(c.keyCode, c.character[0], false, false);
        EXPECT_EQ(game->currentEstate->getName(), c.named);
        EXPECT_TRUE(log.entries.empty());
        ASSERT_EQ(shownScreen(), screen);
    }
    typeKey(KeyController::KEY_V, "v"); // a key pressed and released in the name, as ever
    EXPECT_EQ(game->currentEstate->getName(), "Abv");
    clickEmptyGround();
    typeKey(KeyController::KEY_V, "v"); // and on the estate
    EXPECT_EQ(log.signals(), std::vector<std::string> { "requestVariationsScreen" });
}

TEST_F(EstateScreenTest, TheTypedNameGoesThroughASavedGameAndBackUnchanged)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        { "Tom's \"Big\" House", "Tom's \"Big\" House" },
        { "a:b;c y3:R0 %41+&=?\\", "a:b;c y3:R0 %41+&=?\\" },
        { "Усадьба Розы", "Усадьба Розы" },
        { "庄园 🏰 Œuvre", "庄园 🏰 Œuvre" },
        { "жжжжжжжжжжжжжжжжжжжжжжжжж", "жжжжжжжжжжжжжжжжжжжж" }, // 25 typed, 20 kept whole
        { "🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰", "🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰" },
        { "North\u2028Hall\u2029 of\u0085 Tey", "NorthHall of Tey" }, // no break of the line is typed
        { "\u202EHall\u2067 \u05D1\u05D9\u05EA\u2069\u202C", "Hall \u05D1\u05D9\u05EA" }, // nor a turn of direction
        { "", "" },
    };
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        newGame();
        focusName();
        clearName();
        app.type(typed);
        clickEmptyGround();
        ASSERT_EQ(Main::saves->activeGame->currentEstate->getName(), kept);

        EventBus::requestSaveInSlot.dispatch(1);
        main->gameControllers->loadController->loadGames(); // read back from the file
        EventBus::requestLoadSaveGame.dispatch(Main::saves->get_saveSlots().at(1));
        EventBus::requestEstateScreen.dispatch(); // a loaded game has no current estate: the first is shown
        ASSERT_EQ(shownScreen(), screen);
        EXPECT_EQ(Main::saves->activeGame->currentEstate, Main::saves->activeGame->estates.at(0));
        EXPECT_EQ(Main::saves->activeGame->currentEstate->getName(), kept);
        EXPECT_EQ(screen->textEstateName->getText(), kept);
        EventBus::requestGamePause.dispatch();
    }
}

// The field refuses to type the controls of the text's direction, but a name that holds them
// (saved by an older version, or edited in the file) loads and shows as it was saved.
TEST_F(EstateScreenTest, ASavedNameHoldingDirectionControlsStillLoadsAsItWasSaved)
{
    const std::string stored = "\u202EHall\u2067 \u05D1\u05D9\u05EA\u2069";
    newGame()->currentEstate->changeName(stored);
    EventBus::requestSaveInSlot.dispatch(1);
    main->gameControllers->loadController->loadGames(); // read back from the file
    EventBus::requestLoadSaveGame.dispatch(Main::saves->get_saveSlots().at(1));
    EventBus::requestEstateScreen.dispatch();
    ASSERT_EQ(shownScreen(), screen);
    EXPECT_EQ(Main::saves->activeGame->currentEstate->getName(), stored);
    EXPECT_EQ(screen->textEstateName->getText(), stored);
}

TEST_F(EstateScreenTest, RebuildingTheFiguresLeavesOnlyTheShownOnesAliveAndTheirMaidsFollowedOnce)
{
    newGame();
    auto maids = hire(3);
    const size_t playTimeListeners = EventBus::playTimeChanged.listenerCount();
    std::vector<std::weak_ptr<MaidUI>> made;
    for (int show = 0; show < 30; ++show) {
        EventBus::requestGamePause.dispatch();
        EventBus::requestEstateScreen.dispatch();
        for (const auto& figure : screen->avatars)
            made.push_back(figure);
        app.step();
    }
    app.stepSeconds(3); // every tween started on the way has ended
    size_t alive = 0;
    for (const auto& figure : made)
        alive += figure.expired() ? 0 : 1;
    EXPECT_EQ(alive, screen->avatars.size());
    EXPECT_EQ(alive, 3u);
    EXPECT_EQ(EventBus::playTimeChanged.listenerCount(), playTimeListeners);
    for (const auto& maid : maids) {
        EXPECT_EQ(maid->taskClaimed.listenerCount(), 1u);
        EXPECT_EQ(maid->taskCompleted.listenerCount(), 1u);
        EXPECT_EQ(maid->taskInProgress->changed.listenerCount(), 1u);
    }
}

// The refusal undoes the change: the screen before stays, and no release of time is left
// pending from the estate screen that never came.
TEST_F(EstateScreenTest, AGameWithoutEstatesIsRefusedTheEstateScreenAndNoReleaseOfTimeFollows)
{
    log.watch("requestNormalTime", EventBus::requestNormalTime);
    EventBus::requestNewGame.dispatch();
    const auto before = shownScreen();
    try {
        EventBus::requestEstateScreen.dispatch();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No estate available to show.");
    }
    EXPECT_EQ(shownScreen(), before);
    EXPECT_FALSE(screen->artwork->parent());
    EXPECT_EQ(Main::saves->activeGame->currentEstate, nullptr);
    EXPECT_EQ(screen->textEstateName->getText(), "Estate Name");
    EXPECT_EQ(lineTexts(*screen->textIncome), std::pair(std::string("Key"), std::string("Text")));
    app.stepSeconds(RELEASE_SECONDS + 0.1);
    EXPECT_TRUE(log.signals().empty());
    EXPECT_TRUE(clock->isFrozen());
}

} // namespace
} // namespace maid::test
