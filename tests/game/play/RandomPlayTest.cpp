// The whole game played at random through the real start-up: clicks on the controls shown and
// anywhere, drags, the game's keys, typing and time passing, on every screen the player can
// reach. No error may reach the platform's drop handler; after every turn the game can still
// be played (one screen shown, the current one, with a way out), and now and then that way out
// is taken and must work; after two controls pressed at once, the screen shown, the game
// played and the clock agree, and a hire or a dismissal concerns the maid shown at the
// presses; and at the end the saves file decodes to the slots the game holds and every slot
// loads.
//
// QUENMOOR_RANDOM_PLAY_SEED and QUENMOOR_RANDOM_PLAY_STEPS replay or lengthen a run.
#include "game/play/DroppedErrors.h"
#include "game/play/PlayableCheck.h"
#include "game/play/RandomPlayer.h"
#include "game/support/SeededGameRandom.h"

#include "game/controller/GameStores.h"
#include "game/controller/KeyController.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/PersonalityScreen.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "platform/runtime/EventDelivery.h"
#include "platform/store/SharedObject.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace maid::test {
namespace {

constexpr uint64_t DEFAULT_SEED = 20240917;
// About forty seconds in the sanitized build.
constexpr long DEFAULT_STEPS = 10000;
constexpr long RENDER_EVERY_STEPS = 25;
constexpr size_t TURNS_REMEMBERED = 30;
constexpr long TAKE_WAY_OUT_EVERY_STEPS = 50;
constexpr long VISIT_A_PAGE_OF_MAIDS_EVERY_STEPS = 60;

uint64_t numberFromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

uint64_t seed() { return numberFromEnvironment("QUENMOOR_RANDOM_PLAY_SEED", DEFAULT_SEED); }
long steps() { return long(numberFromEnvironment("QUENMOOR_RANDOM_PLAY_STEPS", DEFAULT_STEPS)); }

// The debug exports and the game's traces would fill the log; they go nowhere while it lives.
class QuietStandardOutput {
public:
    QuietStandardOutput()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    ~QuietStandardOutput()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    int m_saved;
};

// How often the moments worth telling came up in a run.
class PlayTally {
public:
    PlayTally()
    {
        count("new games", EventBus::requestNewGame);
        count("purchase requests", EventBus::requestPurchaseEstateAt);
        count("hires", EventBus::maidHired);
        count("fires", EventBus::maidFired);
        count("transfer requests", EventBus::requestTransferMaidToCurrentEstate);
        count("saves written", EventBus::saveGameDataComplete);
        count("games loaded", EventBus::activeGameChanged);
        count("saves cleared", EventBus::requestClearAllSaves);
        count("game months", EventBus::monthChange);
    }

    void sawScreen(const std::string& name) { ++m_turnsOnScreen[name]; }
    void sawTwoPressesAtOnce() { ++m_counts["two presses at once"]; }

    std::string describe() const
    {
        std::ostringstream text;
        for (const auto& [name, times] : m_counts)
            text << "  " << name << ": " << times << "\n";
        text << "  turns ended on each screen:\n";
        for (const auto& [name, turns] : m_turnsOnScreen)
            text << "    " << name << ": " << turns << "\n";
        return text.str();
    }

private:
    void count(const std::string& name, Signal& signal)
    {
        m_counts[name] = 0;
        signal.add(Listener([this, name](const Dynamic&) { ++m_counts[name]; }));
    }

    std::map<std::string, long> m_counts;
    std::map<std::string, long> m_turnsOnScreen;
};

class RandomPlayTest : public GameFixture {
protected:
    // Plays `count` turns; gives what went wrong, if anything did, with the turns before it.
    std::optional<std::string> play(long count, DroppedErrors& dropped, PlayTally& tally)
    {
        RandomPlayer player(app, seed());
        player.beforeEachPressOfAPair([this] { notePressOfAPair(); });
        player.pressPairsOftenAmong([this] { return actionAndPagingShown(); });
        std::deque<std::string> recent;
        for (long step = 1; step <= count; ++step) {
            std::string turn;
            m_maidsShownAtPresses.clear();
            m_maidsHiredOrFired.clear();
            m_pairPressed = false;
            try {
                turn = player.playTurn();
                if (step % RENDER_EVERY_STEPS == 0)
                    app.render();
            } catch (const std::exception& error) {
                return failure(step, recent, std::string("an error reached the test: ") + error.what());
            }
            auto screen = shownScreen();
            std::string screenName = screen ? classNameOf(typeid(*screen)) : "no screen";
            recent.push_back(std::to_string(step) + ": " + turn + ", now on " + screenName);
            if (recent.size() > TURNS_REMEMBERED)
                recent.pop_front();
            tally.sawScreen(screenName);

            auto unexpected = dropped.takeUnexpected();
            if (!unexpected.empty())
                return failure(step, recent, "the platform dropped \"" + unexpected.front() + "\"");
            if (auto stranded = PlayableCheck::whyNotPlayable(app))
                return failure(step, recent, "the game cannot be played on: " + *stranded);
            if (player.pressedTwoAtOnce()) {
                tally.sawTwoPressesAtOnce();
                if (auto disagree = whyScreenGameAndClockDisagree(dropped))
                    return failure(step, recent, *disagree);
                if (auto other = whyAHireOrDismissalConcernedAMaidNotShown())
                    return failure(step, recent, *other);
            }
            if (step % VISIT_A_PAGE_OF_MAIDS_EVERY_STEPS == 0)
                visitAPageOfMaids(step);
            if (step % TAKE_WAY_OUT_EVERY_STEPS == 0) {
                if (auto stuck = takeWayOut(dropped)) {
                    recent.push_back(std::to_string(step) + ": took the way out of " + screenName);
                    return failure(step, recent, *stuck);
                }
            }
        }
        return std::nullopt;
    }

    // Leaves the screen shown by its way out, as the check above found it, and sees it work:
    // Escape shows the game menu, a back control another screen.
    std::optional<std::string> takeWayOut(DroppedErrors& dropped)
    {
        app.stepSeconds(0.15); // a button pressed in the turn acts first
        if (auto unexpected = dropped.takeUnexpected(); !unexpected.empty())
            return "the platform dropped \"" + unexpected.front() + "\"";
        if (auto stranded = PlayableCheck::whyNotPlayable(app))
            return "the game cannot be played on: " + *stranded;
        auto screen = shownScreen();
        auto back = PlayableCheck::backControlOf(*screen);
        if (back) {
            waitUntilPressesActOn(*back->artwork);
            app.clickOn(*back->artwork);
            app.stepSeconds(0.15); // a button acts 0.1 s after the press
        } else {
            app.stage()->setFocus(nullptr); // as a click away from a field that has the keys
            app.pressKey(KeyController::ESCAPE);
            app.step();
        }
        auto unexpected = dropped.takeUnexpected();
        if (!unexpected.empty())
            return "the way out made the platform drop \"" + unexpected.front() + "\"";
        if (back ? shownScreen() == screen : !shown<PauseScreen>())
            return back ? "the back control left the screen shown" : "Escape did not show the game menu";
        return PlayableCheck::whyNotPlayable(app);
    }

    // After two presses at once: the screen shown, the game played and the clock agree. The
    // continue hub and the estate screen show the game played, whose calendar the clock
    // keeps; and time runs on the estate screen two seconds after it was told its estate.
    std::optional<std::string> whyScreenGameAndClockDisagree(DroppedErrors& dropped)
    {
        const long toldBefore = m_estatesTold;
        app.stepSeconds(0.15); // both actions due
        if (auto unexpected = dropped.takeUnexpected(); !unexpected.empty())
            return "the platform dropped \"" + unexpected.front() + "\"";
        auto game = Main::activeGame();
        const auto& clock = *main->gameControllers->timeController;
        std::shared_ptr<SaveGame> shownGame;
        if (auto hub = shown<ContinueScreen>())
            shownGame = hub->activeGame;
        else if (auto estate = shown<EstateScreen>())
            shownGame = estate->activeGame;
        else
            return std::nullopt;
        if (shownGame != game)
            return "the screen shown shows another game than the one played";
        if (game && clock.getDate() != game->gameDate)
            return "the clock keeps another calendar than the game played";
        if (!shown<EstateScreen>() || m_estatesTold == toldBefore)
            return std::nullopt;
        app.stepSeconds(EstateScreen::UNFREEZE_DELAY_SECONDS + TimeController::TICK_SECONDS);
        if (shown<EstateScreen>() && clock.isFrozen())
            return "time does not run on the estate screen two seconds after it was told its estate";
        return std::nullopt;
    }

    // Leads a player who is playing a game to its estate and on to a page of maids, as the
    // estate's icons and figures lead there: in turn an agency's recruits and the page of a
    // maid of the estate, when it has one.
    void visitAPageOfMaids(long step)
    {
        auto game = Main::activeGame();
        if (!game || !game->currentEstate)
            return;
        std::shared_ptr<Maid> resident;
        if (step / VISIT_A_PAGE_OF_MAIDS_EVERY_STEPS % 2 == 0) {
            for (const auto& maid : game->hiredMaids)
                if (maid->assignedLocationId == game->currentEstate->getId())
                    resident = maid;
        }
        const auto& agencies = *Main::dataModel().AGENCY;
        auto agency
            = agencies.getRowCast(int32_t(step / VISIT_A_PAGE_OF_MAIDS_EVERY_STEPS % agencies.get_rowList().size()));
        pf::rt::deliver([&] {
            if (!shown<EstateScreen>())
                EventBus::requestEstateScreen.dispatch(game->currentEstate);
        });
        pf::rt::deliver([&] {
            if (resident)
                EventBus::requestPersonalityScreen.dispatch(resident);
            else
                EventBus::requestHiringScreen.dispatch(agency);
        });
    }

    // On the hiring and the personality page, the page's action and its paging buttons.
    RandomPlayer::Controls actionAndPagingShown() const
    {
        std::shared_ptr<BaseUI> action;
        std::shared_ptr<MaidPageUI> page;
        if (auto hiring = shown<HiringScreen>()) {
            action = hiring->hireButton;
            page = hiring->page;
        } else if (auto personality = shown<PersonalityScreen>()) {
            action = personality->fireButton;
            page = personality->page;
        } else {
            return {};
        }
        RandomPlayer::Controls controls;
        for (const std::shared_ptr<BaseUI>& control :
            { action, std::shared_ptr<BaseUI>(page->nextButton), std::shared_ptr<BaseUI>(page->previousButton) })
            if (control->artwork->isShown())
                controls.push_back(control->artwork);
        return controls;
    }

    // Before each press of a pair: the maid on the hiring or the personality page, if one of
    // them is shown. What an earlier turn's press did before the pair is not the pair's.
    void notePressOfAPair()
    {
        if (!m_pairPressed)
            m_maidsHiredOrFired.clear();
        m_pairPressed = true;
        if (auto hiring = shown<HiringScreen>())
            m_maidsShownAtPresses.push_back(hiring->maid);
        else if (auto personality = shown<PersonalityScreen>())
            m_maidsShownAtPresses.push_back(personality->currentMaid);
    }

    // Asked once both actions of a pair are due: a hire or a dismissal they made concerns a maid
    // shown at one of the presses, not one that the other action paged to.
    std::optional<std::string> whyAHireOrDismissalConcernedAMaidNotShown() const
    {
        for (const auto& maid : m_maidsHiredOrFired) {
            if (std::ranges::find(m_maidsShownAtPresses, maid) == m_maidsShownAtPresses.end())
                return "two presses at once hired or dismissed " + (maid ? maid->name : std::string("nobody"))
                    + ", who was not shown at either press";
        }
        return std::nullopt;
    }

    static std::string failure(long step, const std::deque<std::string>& recent, const std::string& what)
    {
        std::ostringstream text;
        text << "Random play with seed " << seed() << " failed at step " << step << ": " << what
             << "\nReplay it with QUENMOOR_RANDOM_PLAY_SEED=" << seed() << " QUENMOOR_RANDOM_PLAY_STEPS=" << step
             << "\nThe last turns:\n";
        for (const std::string& turn : recent)
            text << "  " << turn << "\n";
        return text.str();
    }

    // Every slot of the saves file, as the game reads it at start-up; checks that it decodes
    // whole and holds the games the running game has in its slots.
    std::vector<std::shared_ptr<SaveGame>> savedSlotsOnDisk()
    {
        auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
        EXPECT_FALSE(store->backupPath()) << "the saves file could not be decoded";
        Saves decoded;
        auto unreadable = decoded.readFrom(store->data.field(GameStores::SAVES_KEY));
        EXPECT_TRUE(unreadable.empty()) << unreadable.front().detail;
        auto& onDisk = decoded.get_saveSlots();
        auto& inGame = Main::saves->get_saveSlots();
        EXPECT_EQ(onDisk.size(), inGame.size());
        for (size_t slot = 0; slot < std::min(onDisk.size(), inGame.size()); ++slot) {
            EXPECT_EQ(onDisk[slot] == nullptr, inGame[slot] == nullptr) << "slot " << slot;
            if (onDisk[slot] && inGame[slot])
                expectSameGame(*onDisk[slot], *inGame[slot], slot);
        }
        return onDisk;
    }

    static void expectSameGame(const SaveGame& onDisk, const SaveGame& inGame, size_t slot)
    {
        EXPECT_EQ(onDisk.describeSaveName(), inGame.describeSaveName()) << "slot " << slot;
        auto maidNames = [](const SaveGame& game) {
            std::vector<std::string> names;
            for (const auto& maid : game.hiredMaids)
                names.push_back(maid->name);
            return names;
        };
        auto estateNames = [](const SaveGame& game) {
            std::vector<std::string> names;
            for (const auto& estate : game.estates)
                names.push_back(estate->getName());
            return names;
        };
        EXPECT_EQ(maidNames(onDisk), maidNames(inGame)) << "slot " << slot;
        EXPECT_EQ(estateNames(onDisk), estateNames(inGame)) << "slot " << slot;
    }

    // Loads the game from the load screen, reached from the game menu, through the game's own
    // load request, as the load screen does; then plays it on its estate screen, when it owns
    // one, for a few seconds of running time.
    void loadAndPlay(const std::shared_ptr<SaveGame>& game, size_t slot, DroppedErrors& dropped)
    {
        pf::rt::deliver([this] {
            EventBus::requestGamePause.dispatch();
            if (!shown<LoadGameScreen>())
                EventBus::requestLoadGameScreen.dispatch();
        });
        pf::rt::deliver([&] { EventBus::requestLoadSaveGame.dispatch(game); });
        ASSERT_TRUE(Main::activeGame()) << "slot " << slot;
        EXPECT_NE(Main::activeGame(), game) << "a loaded game is a copy of its slot";
        EXPECT_EQ(Main::activeGame()->describeSaveName(), game->describeSaveName()) << "slot " << slot;
        EXPECT_TRUE(shown<ContinueScreen>()) << "slot " << slot;
        app.stepSeconds(1);
        if (!game->estates.empty()) {
            pf::rt::deliver([] { EventBus::requestEstateScreen.dispatch(); });
            EXPECT_TRUE(shown<EstateScreen>()) << "slot " << slot;
            app.stepSeconds(6);
        }
        EXPECT_EQ(dropped.takeUnexpected(), std::vector<std::string> {}) << "slot " << slot;
    }

    ScopedSeededGameRandom gameRandom { seed() ^ 0x9E3779B97F4A7C15ULL };
    // How often the estate screen was told an estate to show (each telling asks for its
    // monthly task totals).
    long m_estatesTold { 0 };
    // Within one turn: whether a pair's first press came, the maids on the page at each press
    // of it, and those hired or dismissed from its first press on.
    bool m_pairPressed { false };
    std::vector<std::shared_ptr<Maid>> m_maidsShownAtPresses;
    std::vector<std::shared_ptr<Maid>> m_maidsHiredOrFired;

    void SetUp() override
    {
        GameFixture::SetUp();
        EventBus::requestMonthlyTaskTotalRefresh.add(Listener([this](const Dynamic&) { ++m_estatesTold; }));
        auto noteHiredOrFired
            = Listener([this](const Dynamic& maid) { m_maidsHiredOrFired.push_back(maid.as<Maid>()); });
        EventBus::maidHired.add(noteHiredOrFired);
        EventBus::maidFired.add(noteHiredOrFired);
    }
};

TEST_F(RandomPlayTest, ACarelessPlayerMeetsNoDroppedErrorAndEverySavedGameStillLoads)
{
    DroppedErrors dropped;
    PlayTally tally;
    long count = steps();
    auto started = std::chrono::steady_clock::now();
    std::optional<std::string> failed;
    {
        QuietStandardOutput quiet;
        failed = play(count, dropped, tally);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_FALSE(failed) << *failed;
    std::cout << "Random play: seed " << seed() << ", " << count << " steps in " << seconds << " s, "
              << app.now() / 1000 << " s of game clock, " << dropped.exits() << " exit requests\n";
    std::cout << tally.describe();

    auto slots = savedSlotsOnDisk();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot])
            loadAndPlay(slots[slot], slot, dropped);
    }
}

} // namespace
} // namespace maid::test
