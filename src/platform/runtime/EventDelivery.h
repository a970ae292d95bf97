#pragma once

#include <functional>

namespace pf::rt {

// Runs the handling of one platform event (input, frame, timer, tween callback, resize).
// An error escaping it is reported on standard error and dropped, so that the rest of
// that event is skipped and the game goes on.
void deliver(const std::function<void()>& handler) noexcept;

} // namespace pf::rt
