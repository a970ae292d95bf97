#pragma once

#include "game/controller/ActiveGameController.h"

#include <cstdint>
#include <functional>

namespace maid {

class Estate;
class EstateTaskRecord;
class GameDate;
class SaveGame;

// Runs the estates' work: on each day change every estate of the active game gets that
// day's share of its monthly tasks and its idle residents claim what their skills serve;
// on every tick the residents with a task work on it.
class EstateTaskController : public ActiveGameController {
public:
    // Set when the monthly numbers may have changed other than by the passing of days (a
    // load, a hire, a dismissal, a transfer): the next day change then also announces them.
    bool flagFrequenciesNeedUpdating { false };

    void onActiveGameChanged(const Dynamic& game) override;
    void setup() override;

    // The tasks that fall on the day: the total up to it less the total up to the day before.
    int32_t calculateTasksGeneratedPerDayOfMonth(int32_t dayOfMonth, int32_t frequency, double daysInMonth) const;
    void checkNewTasksFor(EstateTaskRecord& record, int32_t dayOfMonth, double daysInMonth) const;
    // The tasks of a month of `frequency` that fall from its start up to and including the day.
    int32_t calculateTaskTotalForDayOfMonth(int32_t dayOfMonth, int32_t frequency, double daysInMonth) const;
    void processTasksFor(Estate& estate, const GameDate& date) const;
    void assignTasksFor(Estate& estate, const GameDate& date) const;
    void generateTasksFor(Estate& estate, const GameDate& date) const;
    void updateMonthlyTotalsFor(Estate* estate) const;
    void forceMonthlyTotalUpdateFor(Estate* estate) const;

    void onTimeAdvanced(const Dynamic& clock);
    void onDayChange(const Dynamic& clock);
    void onHiringChanged(const Dynamic& payload);
    void onRequestMonthlyTaskTotalRefresh(const Dynamic& payload);

private:
    // Runs the pass on each estate of the game in purchase order. An estate that fails (a
    // damaged record without site or type) is reported and the estates after it still get theirs.
    void forEachEstate(SaveGame& game, const std::function<void(Estate&)>& pass) const;
};

} // namespace maid
