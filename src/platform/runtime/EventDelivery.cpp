/*
 * Runs one handler and turns any exception escaping it into a message. The message is printed to
 * standard error and then passed to an optional observer kept in a function-local static.
 */
#include "platform/runtime/EventDelivery.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace pf::rt {

namespace {

DropObserver& dropObserver()
{
    static DropObserver observer;
    return observer;
}

void drop(const char* message) noexcept
{
    std::fprintf(stderr, "Uncaught error: %s\n", message);
    if (auto& observer = dropObserver()) {
        try {
            observer(message);
        } catch (...) {
            std::fprintf(stderr, "The observer of dropped errors failed as well\n");
        }
    }
}

} // namespace

void deliver(const std::function<void()>& handler) noexcept
{
    // An empty handler does nothing and is not reported.
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        drop(error.what());
    } catch (...) {
        drop("an error that carries no message");
    }
}

DropObserver setDropObserver(DropObserver observer) { return std::exchange(dropObserver(), std::move(observer)); }

} // namespace pf::rt
