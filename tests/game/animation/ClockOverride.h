#pragma once

#include "platform/runtime/Clock.h"

#include <cstdint>
#include <memory>

namespace maid::test {

// A hand-set clock in place of the process clock (the headless frame loop's included) for the
// object's lifetime, so that a frame can fall at an exact millisecond.
class ClockOverride {
public:
    ClockOverride()
        : m_replaced(pf::rt::setClock(m_clock))
    {
    }
    ~ClockOverride() { pf::rt::setClock(m_replaced); }
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

    void set(int64_t ms) { m_clock->set(ms); }

private:
    std::shared_ptr<pf::rt::ManualClock> m_clock { std::make_shared<pf::rt::ManualClock>() };
    std::shared_ptr<const pf::rt::Clock> m_replaced;
};

} // namespace maid::test
