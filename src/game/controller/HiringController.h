#pragma once

#include "game/controller/ActiveGameController.h"

namespace maid {

// Hires recruits into the current estate, dismisses maids, and keeps every agency's recruits
// topped up when a game starts or is loaded and at every change of game month.
class HiringController : public ActiveGameController {
public:
    static constexpr std::string_view NO_FREE_ROOMS {
        "Could not hire the maid, no free rooms available at the estate."
    };

    void onActiveGameChanged(const Dynamic& game) override;
    void setup() override;
    // Tops every agency's recruits up to sixteen, in agency table order.
    void updateAvailability();
    void onMonthChange(const Dynamic& payload);
    void onNewGameStarted(const Dynamic& payload);
    void onRequestFireMaid(const Dynamic& payload);
    void onRequestHireMaid(const Dynamic& payload);
};

} // namespace maid
