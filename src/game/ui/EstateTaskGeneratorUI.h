#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/EstateCircleUI.h"

#include <memory>
#include <vector>

namespace maid {

class Estate;

// The monthly tasks of an estate: a black back circle with the estate type's picture and,
// around it, one circle per task record whose area grows with the kind's tasks a month, its
// inner edge 60 pixels from the centre. The ring turns one step further for each place the
// estate takes in the game's list of estates.
class EstateTaskGeneratorUI : public BaseUI {
public:
    static constexpr int CIRCLES = 5;
    static constexpr double INNER_ORBIT = 60;
    static constexpr double SIZE_BASE = 10;
    static constexpr double BACK_RADIUS = 50;
    static constexpr int BACK_COLOUR = 0x000000;

    // Springs and glides the circles to the shown estate's monthly tasks.
    virtual void update();
    virtual void onTasksChanged(const Dynamic& tasks);
    // Follows another estate: asks the rules for its monthly tasks, then updates.
    virtual void changeEstate(const std::shared_ptr<Estate>& estate);
    // Makes the circles, the back circle behind them showing the household picture.
    virtual void setup();

    std::vector<std::shared_ptr<EstateCircleUI>> circles;
    std::shared_ptr<EstateCircleUI> backCircle;
    std::shared_ptr<Estate> currentEstate;
};

} // namespace maid
