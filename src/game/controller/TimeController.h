#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <array>
#include <memory>
#include <utility>

namespace maid {

class GameDate;

// The game clock: a timer of TICK_SECONDS that re-arms itself before anything else, so the
// loop outlives any error; each tick, unless time is frozen or no calendar is registered,
// advances the registered calendar by one tick. Its rollovers go out on the event bus as
// dayChange, weekChange, monthChange and yearChange, then timeAdvanced, each carrying
// the clock.
class TimeController : public pf::rt::Object, public std::enable_shared_from_this<TimeController> {
public:
    static constexpr double TICK_SECONDS { 0.1 };

    // The calendar the clock ticks and whether time is frozen: what a load changes.
    struct State {
        std::shared_ptr<GameDate> date;
        bool frozen;
    };

    const std::shared_ptr<GameDate>& getDate() const { return m_date; }
    bool isFrozen() const { return m_frozen; }
    State state() const { return { m_date, m_frozen }; }
    // Puts back a state taken before, as when a load is undone.
    void restore(const State& before);

    void onYearChange(const Dynamic& date);
    void onMonthChange(const Dynamic& date);
    void onWeekChange(const Dynamic& date);
    void onDayChange(const Dynamic& date);
    void onRequestNormalTime(const Dynamic& payload);
    void onRequestFreezeTime(const Dynamic& payload);
    void onTimerTick();
    void requestAdvance();
    // Takes the calendar of the game (a SaveGame) in place of the one before, frozen.
    void registerGameDate(const Dynamic& game);
    // Listens on the bus and starts the timer loop.
    void setup();

private:
    // Forwards the rollovers of `date` (none when null) in place of the calendar's before.
    void takeCalendar(std::shared_ptr<GameDate> date);
    std::array<std::pair<Signal*, Listener>, 4> rolloverForwarding(GameDate& date);
    void dispatchOnBus(Signal& busSignal);

    std::shared_ptr<GameDate> m_date;
    bool m_frozen { true };
};

} // namespace maid
