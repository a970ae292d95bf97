// An hour of play on the manual clock: a garden estate with ten maids at work, time running,
// the monthly auto-save, and every minute a visit to another screen and back to the estate
// through a request. After the first game month nothing may pile up: display objects, maid
// figures, cached frames, bus listeners and the resident memory stay flat.
//
// QUENMOOR_HOUR_OF_PLAY_FRAMES plays a shorter or longer game than the hour.
#include "game/play/DroppedErrors.h"
#include "game/play/LiveCensus.h"
#include "game/support/SeededGameRandom.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/EstateScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "platform/runtime/EventDelivery.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace maid::test {
namespace {

constexpr int FRAME_RATE = 24;
constexpr long FRAMES_A_MINUTE = 60 * FRAME_RATE;
constexpr long DEFAULT_FRAMES = 60 * FRAMES_A_MINUTE;
constexpr int MAIDS = 10;
constexpr int AWAY_FRAMES = 2 * FRAME_RATE;

// Room for what is on its way at the moment of counting: task particles in flight, a notice
// sliding in, bubbles popping. A leak of one thing a minute outgrows it within the hour.
constexpr size_t DISPLAY_OBJECT_SLACK = 40;
constexpr size_t CACHED_FRAME_SLACK = 16;
constexpr long RESIDENT_SLACK_KIB = 8 * 1024;

long framesToPlay()
{
    const char* text = std::getenv("QUENMOOR_HOUR_OF_PLAY_FRAMES");
    return text && *text ? std::strtol(text, nullptr, 10) : DEFAULT_FRAMES;
}

// The screens a player visits between two spells on the estate, one a minute in turn. A
// request whose screen the game does not have changes nothing, and that visit is skipped.
struct Visit {
    const char* screen;
    Signal* request;
};
const std::vector<Visit>& visits()
{
    static const std::vector<Visit> all {
        { "game menu", &EventBus::requestGamePause },
        { "maid list", &EventBus::requestMaidListScreen },
        { "map", &EventBus::requestMapScreen },
        { "agencies", &EventBus::requestShieldSelectScreen },
        { "personality", &EventBus::requestPersonalityScreen },
        { "save", &EventBus::requestSaveGameScreen },
        { "variations", &EventBus::requestVariationsScreen },
        { "continue hub", &EventBus::requestContinueScreen },
        { "settings", &EventBus::requestSettingsScreen },
        { "load", &EventBus::requestLoadGameScreen },
    };
    return all;
}

class HourOfPlayTest : public GameFixture {
protected:
    // A new game at the garden estate with its ten maids, hired as from the hiring screen.
    void playGardenEstateWithTenMaids()
    {
        EventBus::requestNewGame.dispatch();
        EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(DAWYCK));
        EventBus::newGameStarted.dispatch(Main::saves->activeGame);
        for (int i = 0; i < MAIDS; ++i) {
            auto maid = Main::hirelingProvider->makeHirelingByName("Maid " + std::to_string(i));
            OutfitProvider::assignOutfit(*maid);
            EventBus::requestGamePause.dispatch();
            EventBus::requestHireMaid.dispatch(maid);
        }
    }

    bool onEstateScreen() const { return shownScreen() == main->screenSwitcher->screenEstate; }

    // Away through the visit's request, a moment there, and back through the estate request.
    void visitAnotherScreen(const Visit& visit)
    {
        auto game = Main::activeGame();
        Dynamic payload
            = visit.request == &EventBus::requestPersonalityScreen ? Dynamic(game->hiredMaids.front()) : Dynamic();
        pf::rt::deliver([&] { visit.request->dispatch(payload); });
        if (!onEstateScreen()) {
            app.step(AWAY_FRAMES);
            ++m_visitsMade;
        }
        pf::rt::deliver([&] { EventBus::requestEstateScreen.dispatch(game->estates.front()); });
    }

    // The frames of one minute: time runs on the estate, the screen is drawn once a second.
    void playAMinute()
    {
        for (long frame = 0; frame < FRAMES_A_MINUTE - AWAY_FRAMES; frame += FRAME_RATE) {
            app.step(FRAME_RATE);
            app.render();
        }
    }

    ScopedSeededGameRandom gameRandom { 1 };
    int m_visitsMade { 0 };
};

TEST_F(HourOfPlayTest, TenMaidsAtWorkWithAScreenChangeAMinuteLeaveNothingPilingUp)
{
    DroppedErrors dropped;
    int months = 0;
    int autoSaves = 0;
    EventBus::monthChange.add(Listener([&months](const Dynamic&) { ++months; }));
    EventBus::saveGameDataComplete.add(Listener([&autoSaves](const Dynamic&) { ++autoSaves; }));
    playGardenEstateWithTenMaids();
    ASSERT_TRUE(onEstateScreen());

    // Screens build what they show the first time they are shown: counting starts once every
    // screen has been visited and the first game month has passed.
    std::vector<LiveCensus> afterFirstMonth;
    const long minutes = framesToPlay() / FRAMES_A_MINUTE;
    for (long minute = 0; minute < minutes; ++minute) {
        playAMinute();
        ASSERT_TRUE(onEstateScreen()) << "minute " << minute;
        if (months >= 1 && minute >= long(visits().size())) {
            afterFirstMonth.push_back(LiveCensus::take());
            std::cout << "minute " << minute + 1 << ", game month " << months << ": "
                      << afterFirstMonth.back().describe() << "\n";
        }
        visitAnotherScreen(visits()[size_t(minute) % visits().size()]);
        ASSERT_EQ(dropped.takeUnexpected(), std::vector<std::string> {}) << "minute " << minute;
    }

    // A game month takes a little over a minute of running time on the estate.
    EXPECT_GE(months, minutes * 2 / 3);
    EXPECT_GE(autoSaves, months);
    EXPECT_GT(m_visitsMade, 0);
    ASSERT_GE(afterFirstMonth.size(), 3u) << "too short a run to tell";

    const LiveCensus& first = afterFirstMonth.front();
    for (const LiveCensus& later : afterFirstMonth) {
        EXPECT_LE(later.displayObjects, first.displayObjects + DISPLAY_OBJECT_SLACK) << later.describe();
        EXPECT_EQ(later.maidFigures, first.maidFigures) << later.describe();
        EXPECT_LE(later.cachedFrames, first.cachedFrames + CACHED_FRAME_SLACK) << later.describe();
        EXPECT_EQ(later.busListeners, first.busListeners) << later.describe();
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer holds freed memory back for a while, so only the plain build can tell.
        EXPECT_LE(later.residentKiB, first.residentKiB + RESIDENT_SLACK_KIB) << later.describe();
#endif
    }
}

} // namespace
} // namespace maid::test
