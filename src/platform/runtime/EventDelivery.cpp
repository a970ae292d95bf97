#include "platform/runtime/EventDelivery.h"

#include <cstdio>
#include <exception>

namespace pf::rt {

namespace {

void reportUncaught(const char* message) noexcept { std::fprintf(stderr, "Uncaught error: %s\n", message); }

} // namespace

void deliver(const std::function<void()>& handler) noexcept
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        reportUncaught(error.what());
    } catch (...) {
        reportUncaught("an error that carries no message");
    }
}

} // namespace pf::rt
