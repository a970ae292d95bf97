#pragma once

#include <cstdint>

namespace pf::display {

// Counts every change that can alter a drawn picture, so that a window draws only when
// something changed since its last frame.
class Revision {
public:
    static void bump() { ++s_count; }
    static uint64_t current() { return s_count; }

private:
    static inline uint64_t s_count = 0;
};

} // namespace pf::display
