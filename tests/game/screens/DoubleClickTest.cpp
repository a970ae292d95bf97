// A double-click does what one press does, through the real start-up: two presses on one spot
// 150 to 450 ms apart leave the second without effect when the first brought a new screen or
// changed the page under it; a press just after a key brought a screen does nothing either;
// and paging at an ordinary pace still pages once a press.
#include "game/Main.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/CharacterRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/play/DroppedErrors.h"
#include "game/provider/HirelingProvider.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/MaidListScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/PersonalityScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/screens/StaffFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/ShieldUI.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace maid::test {
namespace {

class DoubleClickTest;

// Where the player presses and what one press there does.
struct DoubleClickCase {
    const char* name;
    // Brings the game to the page and gives the control pressed.
    const BaseUI& (DoubleClickTest::*open)();
    // Checks that what happened is what one press does.
    void (DoubleClickTest::*expectOnePress)();
};

struct Gap {
    const DoubleClickCase* pressed;
    std::optional<double> secondPressAfter; // none: a single press

    friend void PrintTo(const Gap& gap, std::ostream* out)
    {
        *out << gap.pressed->name << ", ";
        if (gap.secondPressAfter)
            *out << "twice " << *gap.secondPressAfter * 1000 << " ms apart";
        else
            *out << "once";
    }
};

class DoubleClickTest : public StaffFixture, public ::testing::WithParamInterface<Gap> {
public:
    // The game menu of a game on its estate, with slot 1 holding an earlier state of it.
    const BaseUI& loadGameOnTheGameMenu() { return *gameMenu().loadGameButton; }
    void expectTheLoadScreen() { expectTheSameGameOn(main->screenSwitcher->screenLoadGame); }

    const BaseUI& saveGameOnTheGameMenu() { return *gameMenu().saveGameButton; }
    void expectTheSaveScreen()
    {
        expectTheSameGameOn(main->screenSwitcher->screenSaveGame);
        expectGamesInSlots({ 1 });
    }

    const BaseUI& autoSaveSlot()
    {
        gameMenu();
        EventBus::requestSaveGameScreen.dispatch();
        return *shown<SaveGameScreen>()->slotButtons[0];
    }
    void expectTheAutoSaveAndTheGameMenu()
    {
        expectTheSameGameOn(main->screenSwitcher->screenPause);
        expectGamesInSlots({ 0, 1 });
        ASSERT_TRUE(Main::saves->get_saveSlots()[0]);
        EXPECT_EQ(Main::saves->get_saveSlots()[0]->hiredMaids.size(), 1u);
    }

    const BaseUI& fireOnTheFirstOfTwo()
    {
        played = newGame({ BRIDES_BAY });
        maids = employ({ "Ada", "Beatrice" }, BRIDES_BAY);
        EventBus::requestPersonalityScreen.dispatch(maids[0]);
        return *shown<PersonalityScreen>()->fireButton;
    }
    void expectTheSecondShownAlone()
    {
        auto page = shown<PersonalityScreen>();
        ASSERT_TRUE(page);
        EXPECT_EQ(residentsOf(BRIDES_BAY), std::vector<std::string> { "Beatrice" });
        EXPECT_EQ(page->currentMaid, maids[1]);
    }

    // The maid list of Cardiff, three maids of Brides Bay in its rows.
    const BaseUI& transferOnRowTwo()
    {
        played = newGame({ BRIDES_BAY, CARDIFF });
        employ({ "Ada", "Beatrice", "Cora" }, BRIDES_BAY);
        EventBus::requestMaidListScreen.dispatch();
        auto list = shown<MaidListScreen>();
        maids = { list->maidRows[1]->model };
        return *list->maidRows[1]->moveButton;
    }
    void expectHerAloneMoved()
    {
        EXPECT_TRUE(shown<MaidListScreen>());
        EXPECT_EQ(residentsOf(CARDIFF), std::vector<std::string> { maids[0]->name });
        EXPECT_EQ(residentsOf(BRIDES_BAY).size(), 2u);
    }

    // Pressed, a shield is chosen and the forward arrow pops in where it stood.
    const BaseUI& aShieldOfTheAgencies()
    {
        played = newGame({ BRIDES_BAY });
        EventBus::requestShieldSelectScreen.dispatch();
        const auto& shields = shown<ShieldSelectScreen>()->shields;
        shield = *std::ranges::find_if(shields, [](const auto& shown) { return shown->enabled; });
        return *shield;
    }
    void expectItChosenOnTheAgencies()
    {
        auto agencies = shown<ShieldSelectScreen>();
        ASSERT_TRUE(agencies);
        EXPECT_EQ(agencies->selectedShield, shield);
    }

    // Pressed, the first portrait slides a little to the left and her details show.
    const BaseUI& theFirstCharacter()
    {
        EventBus::requestNewGame.dispatch();
        app.stepSeconds(PORTRAITS_SLID_IN_SECONDS);
        character = shown<SelectCharacterScreen>()->characterAvatars.front();
        return *character;
    }
    void expectHerDetailsShown()
    {
        auto selection = shown<SelectCharacterScreen>();
        ASSERT_TRUE(selection);
        EXPECT_EQ(selection->currentModel, character->model);
    }

private:
    PauseScreen& gameMenu()
    {
        played = newGame({ BRIDES_BAY });
        EventBus::requestSaveInSlot.dispatch(1);
        employ({ "Ada" }, BRIDES_BAY);
        EventBus::requestGamePause.dispatch();
        return *shown<PauseScreen>();
    }
    void expectTheSameGameOn(const std::shared_ptr<Screen>& screen)
    {
        EXPECT_EQ(shownScreen(), screen);
        EXPECT_EQ(Main::activeGame(), played);
    }
    void expectGamesInSlots(const std::vector<size_t>& expected)
    {
        std::vector<size_t> held;
        const auto& slots = Main::saves->get_saveSlots();
        for (size_t slot = 0; slot < slots.size(); ++slot)
            if (slots[slot])
                held.push_back(slot);
        EXPECT_EQ(held, expected);
    }
    std::vector<std::string> residentsOf(int32_t site) const
    {
        std::vector<std::string> names;
        for (const auto& maid : played->hiredMaids)
            if (maid->assignedLocationId == site)
                names.push_back(maid->name);
        return names;
    }

    std::shared_ptr<SaveGame> played;
    std::vector<std::shared_ptr<Maid>> maids;
    std::shared_ptr<ShieldUI> shield;
    std::shared_ptr<CharacterUI> character;
};

std::vector<Gap> everyGap()
{
    static const DoubleClickCase cases[] {
        { "Load Game on the game menu", &DoubleClickTest::loadGameOnTheGameMenu,
            &DoubleClickTest::expectTheLoadScreen },
        { "Save Game on the game menu", &DoubleClickTest::saveGameOnTheGameMenu,
            &DoubleClickTest::expectTheSaveScreen },
        { "the save screen's auto-save slot", &DoubleClickTest::autoSaveSlot,
            &DoubleClickTest::expectTheAutoSaveAndTheGameMenu },
        { "Fire on the page of the first of two maids", &DoubleClickTest::fireOnTheFirstOfTwo,
            &DoubleClickTest::expectTheSecondShownAlone },
        { "Transfer on row 2 of the maid list", &DoubleClickTest::transferOnRowTwo,
            &DoubleClickTest::expectHerAloneMoved },
        { "a shield of the agencies", &DoubleClickTest::aShieldOfTheAgencies,
            &DoubleClickTest::expectItChosenOnTheAgencies },
        { "the first character's portrait", &DoubleClickTest::theFirstCharacter,
            &DoubleClickTest::expectHerDetailsShown },
    };
    std::vector<Gap> gaps;
    for (const auto& pressed : cases) {
        for (std::optional<double> gap :
            { std::optional<double> {}, std::optional { 0.15 }, std::optional { 0.25 }, std::optional { 0.45 } })
            gaps.push_back({ &pressed, gap });
    }
    return gaps;
}

TEST_P(DoubleClickTest, DoesWhatOnePressDoes)
{
    DroppedErrors dropped;
    const Gap& gap = GetParam();
    const BaseUI& control = (this->*gap.pressed->open)();
    waitUntilPressesActOn(*control.artwork);
    const pf::display::Rectangle bounds = control.artwork->getBounds();
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    app.click(x, y);
    if (gap.secondPressAfter) {
        app.stepSeconds(*gap.secondPressAfter);
        app.click(x, y); // on the same spot, whatever is shown there now
    }
    app.stepSeconds(0.2);
    (this->*gap.pressed->expectOnePress)();
    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(OnOneSpot, DoubleClickTest, ::testing::ValuesIn(everyGap()));

// A key is no press, but the screen it brings is as new: a press this many seconds after it
// lands on a screen still fading in.
class PressAfterAKeyTest : public StaffFixture, public ::testing::WithParamInterface<double> { };

TEST_P(PressAfterAKeyTest, OnTheGameMenuEscapeBroughtDoesNothing)
{
    DroppedErrors dropped;
    auto played = newGame({ BRIDES_BAY });
    app.stepSeconds(1);
    app.pressKey(KEY_ESCAPE);
    auto menu = shown<PauseScreen>();
    ASSERT_TRUE(menu);
    app.stepSeconds(GetParam());
    app.clickOn(*menu->newGameButton->artwork);
    app.stepSeconds(0.2);
    EXPECT_EQ(shownScreen(), menu);
    EXPECT_EQ(Main::activeGame(), played);
    EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(SecondsLater, PressAfterAKeyTest, ::testing::Values(0.15, 0.25, 0.45));

// Paging at an ordinary pace, a press every 0.7 s: each press pages once, forward and back.
class OrdinaryPagingTest : public StaffFixture {
protected:
    static constexpr double ORDINARY_PACE_SECONDS = 0.7;

    // Presses Next four times and then Previous twice at that pace; gives the maid shown after each.
    std::vector<std::shared_ptr<Maid>> page(
        const MaidPageUI& pageShown, const std::function<std::shared_ptr<Maid>()>& maidShown)
    {
        std::vector<std::shared_ptr<Maid>> seen;
        app.stepSeconds(ORDINARY_PACE_SECONDS);
        for (const auto& button : { pageShown.nextButton, pageShown.nextButton, pageShown.nextButton,
                 pageShown.nextButton, pageShown.previousButton, pageShown.previousButton }) {
            app.clickOn(*button->artwork);
            app.stepSeconds(ORDINARY_PACE_SECONDS);
            seen.push_back(maidShown());
        }
        return seen;
    }
};

TEST_F(OrdinaryPagingTest, EachPressPagesOnceOnTheHiringAndPersonalityPages)
{
    newGame({ BRIDES_BAY });
    auto agency = Main::dataModel().AGENCY->getRowCast(0);
    EventBus::requestHiringScreen.dispatch(agency);
    auto hiring = shown<HiringScreen>();
    ASSERT_TRUE(hiring);
    const auto& recruits = *Main::hirelingProvider->getRecruits(agency);
    ASSERT_EQ(recruits.size(), 16u);
    EXPECT_EQ(page(*hiring->page, [&] { return hiring->maid; }),
        (std::vector { recruits[1], recruits[2], recruits[3], recruits[4], recruits[3], recruits[2] }));

    auto residents = employ({ "Ada", "Beatrice", "Cora" }, BRIDES_BAY);
    EventBus::requestPersonalityScreen.dispatch(residents[0]);
    auto personality = shown<PersonalityScreen>();
    ASSERT_TRUE(personality);
    EXPECT_EQ(page(*personality->page, [&] { return personality->currentMaid; }),
        (std::vector { residents[1], residents[2], residents[0], residents[1], residents[0], residents[2] }));
}

} // namespace
} // namespace maid::test
