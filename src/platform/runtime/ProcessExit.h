#pragma once

#include <functional>

namespace pf::rt {

// Ends the process at once with `status`: output is flushed, nothing else runs (no saving,
// no destructors).
[[noreturn]] void exitProcess(int status);

// Tests put a handler in the exit's place; it must leave by throwing. Null restores the real
// exit. Returns the handler it replaces.
using ExitHandler = std::function<void(int status)>;
ExitHandler setExitHandler(ExitHandler handler);

} // namespace pf::rt
