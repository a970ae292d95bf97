#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"

#include <memory>
#include <vector>

namespace maid {

class BitmapUI;
class MaidUI;

// Sends a picture of the finished task kind from a maid's figure to a target component
// whenever a figure announces a completed task. The pictures (particles) are pooled: every
// particle ever made stays a child of the artwork, shown while in flight, hidden while idle.
class TaskParticleConnectorUI : public BaseUI {
    struct Key { };

public:
    static constexpr double FLIGHT_SECONDS = 0.8;
    static constexpr double START_ABOVE_FIGURE = 60;

    // Made shared at once, as it listens for completed tasks from its construction on.
    static std::shared_ptr<TaskParticleConnectorUI> create();
    explicit TaskParticleConnectorUI(Key);

    // The component the particles fly to; needed before the first completion arrives.
    void setup(std::shared_ptr<BaseUI> flightTarget);
    // The particle put back last, or a new one when all are in flight; shown.
    std::shared_ptr<BitmapUI> grabParticle();
    void storeParticle(const std::shared_ptr<BitmapUI>& particle);
    // Flies a particle from just above the figure to the target, in this artwork's coordinates.
    void spawnParticle(const MaidUI& maidUI, const BaseUI& flightTarget);

    std::shared_ptr<BaseUI> target;
    std::vector<std::shared_ptr<BitmapUI>> recycledParticles; // idle, the last stored on top

private:
    void onMaidUITaskCompleted(const Dynamic& data);
};

} // namespace maid
