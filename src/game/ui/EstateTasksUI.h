#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/EstateTaskStackUI.h"

#include <memory>
#include <vector>

namespace maid {

class EstateTasks;

// The row of task stacks of the estate screen, one per task kind shown on the interface,
// following one estate's task records at a time.
class EstateTasksUI : public BaseUI {
public:
    static constexpr double STACK_GAP = 8;

    // Brings stack i to the waiting count and kind of record i.
    virtual void update();
    // Flashes the first stack, from the left, of the record's kind.
    virtual void onMaxTasksReached(const Dynamic& record);
    virtual void onModelChanged(const Dynamic& model);
    // Follows another estate's records instead; the piles animate from where they are.
    // (The trailing underscore because `register` is a keyword of C++.)
    virtual void register_(const std::shared_ptr<EstateTasks>& model);
    // Every pile empty at once.
    virtual void reset();
    // One stack for each task kind shown on the interface, in table order, left to right.
    virtual void setup();

    std::shared_ptr<EstateTasks> tasks;
    std::vector<std::shared_ptr<EstateTaskStackUI>> stacks;
};

} // namespace maid
