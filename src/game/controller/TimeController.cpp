/*
 * Drives the game calendar from a repeating tween timer and relays the calendar's events onto the
 * event bus. setup subscribes to the freeze, normal-time, new-game and game-changed events, then
 * makes the first tick. A registered game's calendar replaces the one before through takeCalendar,
 * which moves the four rollover forwarders from the old calendar to the new one. state and restore
 * let a caller save and put back the calendar and the frozen flag together.
 */
#include "game/controller/TimeController.h"

#include "game/controller/EventBus.h"
#include "game/model/GameDate.h"
#include "game/model/SaveGame.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>
#include <utility>

namespace maid {

void TimeController::setup()
{
    auto self = shared_from_this();
    EventBus::requestFreezeTime.add(Listener::method(self, &TimeController::onRequestFreezeTime));
    EventBus::requestNormalTime.add(Listener::method(self, &TimeController::onRequestNormalTime));
    EventBus::newGameStarted.add(Listener::method(self, &TimeController::registerGameDate));
    EventBus::activeGameChanged.add(Listener::method(self, &TimeController::registerGameDate));
    onTimerTick();
}

void TimeController::onTimerTick()
{
    // The timer holds only a weak pointer, so a pending timer does not keep the clock alive, and
    // the chain of timers stops once the clock is gone.
    std::weak_ptr<TimeController> weak = shared_from_this();
    pf::tween::timer(TICK_SECONDS).onComplete([weak] {
        if (auto clock = weak.lock())
            clock->onTimerTick();
    });
    requestAdvance();
}

void TimeController::requestAdvance()
{
    if (m_frozen || !m_date)
        return;
    // Any rollovers this advance fires reach the bus through the forwarders before timeAdvanced
    // goes out.
    m_date->advance();
    dispatchOnBus(EventBus::timeAdvanced);
}

void TimeController::registerGameDate(const Dynamic& game)
{
    auto saveGame = game.as<SaveGame>();
    if (!saveGame)
        throw std::runtime_error("Cannot register the calendar of a game: no game was given.");
    takeCalendar(saveGame->gameDate);
    // The clock stays stopped until a requestNormalTime arrives.
    m_frozen = true; // a registration freezes the clock
}

void TimeController::restore(const State& before)
{
    takeCalendar(before.date);
    m_frozen = before.frozen;
}

void TimeController::takeCalendar(std::shared_ptr<GameDate> date)
{
    if (m_date) {
        // The forwarders are rebuilt for the old calendar and removed before the new calendar gets
        // its own.
        for (auto& [signal, listener] : rolloverForwarding(*m_date))
            signal->remove(listener);
    }
    m_date = std::move(date);
    if (m_date) {
        for (auto& [signal, listener] : rolloverForwarding(*m_date))
            signal->add(listener);
    }
}

// The calendar's four rollover signals, each with the listener that passes it on. Held
// weakly: a clock may outlive a calendar, and a calendar must not keep the clock alive.
std::array<std::pair<Signal*, Listener>, 4> TimeController::rolloverForwarding(GameDate& date)
{
    auto self = shared_from_this();
    return { {
        { &date.dayChange, Listener::weakMethod(self, &TimeController::onDayChange) },
        { &date.weekChange, Listener::weakMethod(self, &TimeController::onWeekChange) },
        { &date.monthChange, Listener::weakMethod(self, &TimeController::onMonthChange) },
        { &date.yearChange, Listener::weakMethod(self, &TimeController::onYearChange) },
    } };
}

void TimeController::onDayChange(const Dynamic&) { dispatchOnBus(EventBus::dayChange); }
void TimeController::onWeekChange(const Dynamic&) { dispatchOnBus(EventBus::weekChange); }
void TimeController::onMonthChange(const Dynamic&) { dispatchOnBus(EventBus::monthChange); }
void TimeController::onYearChange(const Dynamic&) { dispatchOnBus(EventBus::yearChange); }
void TimeController::onRequestNormalTime(const Dynamic&) { m_frozen = false; }
void TimeController::onRequestFreezeTime(const Dynamic&) { m_frozen = true; }

void TimeController::dispatchOnBus(Signal& busSignal) { busSignal.dispatch(shared_from_this()); }

} // namespace maid
