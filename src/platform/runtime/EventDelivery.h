#pragma once

#include <functional>
#include <string>

namespace pf::rt {

// Runs the handling of one platform event (input, frame, timer, tween callback, resize).
// An error escaping it is reported on standard error and dropped, so that the rest of
// that event is skipped and the game goes on.
void deliver(const std::function<void()>& handler) noexcept;

// Called with the message of every error that `deliver` drops, after it is reported; for
// tests that must know what went wrong while the game went on. Returns the one it replaces.
using DropObserver = std::function<void(const std::string& message)>;
DropObserver setDropObserver(DropObserver observer);

} // namespace pf::rt
