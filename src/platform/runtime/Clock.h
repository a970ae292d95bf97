#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace pf::rt {

// A source of whole milliseconds since the program started. The game reads time only
// through getTimer(), so that tests can put a hand-driven clock in place of the real one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t getTimer() const = 0;
};

// Wall time since the process started (a steady clock: it never runs backwards).
class RealClock final : public Clock {
public:
    int64_t getTimer() const override;
};

// Time that moves only when told to; the headless frame loop and the tests drive it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0)
        : m_nowMs(startMs)
    {
    }

    int64_t getTimer() const override { return m_nowMs; }
    void set(int64_t nowMs) { m_nowMs = nowMs; }
    void advance(int64_t ms) { m_nowMs += ms; }

private:
    int64_t m_nowMs { 0 };
};

// The whole milliseconds since the program started, by the installed clock.
int64_t getTimer();

// Installs the clock that getTimer() reads (null: the real clock) and returns the one it replaces.
std::shared_ptr<const Clock> setClock(std::shared_ptr<const Clock> clock);

} // namespace pf::rt
