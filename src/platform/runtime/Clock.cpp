/*
 * Keeps one installed clock that getTimer() reads, starting as a shared RealClock, and lets
 * setClock swap it. The real clock counts steady-clock milliseconds from a start point taken
 * during static initialisation.
 */
#include "platform/runtime/Clock.h"

#include <utility>

namespace pf::rt {

namespace {

const auto processStart = std::chrono::steady_clock::now();

const std::shared_ptr<const Clock>& realClock()
{
    static const std::shared_ptr<const Clock> clock = std::make_shared<RealClock>();
    return clock;
}

std::shared_ptr<const Clock>& installedClock()
{
    static std::shared_ptr<const Clock> clock = realClock();
    return clock;
}

} // namespace

int64_t RealClock::getTimer() const
{
    const auto elapsed = std::chrono::steady_clock::now() - processStart;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

int64_t getTimer() { return installedClock()->getTimer(); }

std::shared_ptr<const Clock> setClock(std::shared_ptr<const Clock> clock)
{
    // Null puts the shared real clock back, so the installed pointer is never null and getTimer
    // calls through it unchecked.
    return std::exchange(installedClock(), clock ? std::move(clock) : realClock());
}

} // namespace pf::rt
