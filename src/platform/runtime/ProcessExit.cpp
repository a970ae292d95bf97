/*
 * Ends the process through an optional installed handler. Without one, it flushes all C streams
 * and calls _Exit, which skips atexit handlers and destructors.
 */
#include "platform/runtime/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace pf::rt {

namespace {

ExitHandler& installedHandler()
{
    static ExitHandler handler;
    return handler;
}

} // namespace

void exitProcess(int status)
{
    if (auto& handler = installedHandler())
        handler(status);
    std::fflush(nullptr);
    std::_Exit(status);
}

ExitHandler setExitHandler(ExitHandler handler)
{
    ExitHandler replaced = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return replaced;
}

} // namespace pf::rt
