#include "game/core/Signal.h"

#include <algorithm>

namespace maid {

Listener::Listener(Function function)
    : m_function(std::move(function))
{
    // Two values of one free function are equal; any other function value equals only its copies.
    using FreeFunction = void (*)(const Dynamic&);
    if (auto free = m_function.target<FreeFunction>()) {
        m_identity = methodIdentity<void>(nullptr, *free);
        return;
    }
    static uint64_t nextFunctionId = 0;
    m_identity.functionId = ++nextFunctionId;
}

void Signal::add(Listener listener) { m_listeners.push_back(std::move(listener)); }

void Signal::remove(const Listener& listener)
{
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void Signal::removeAll()
{
    while (!m_listeners.empty())
        m_listeners.pop_back();
}

void Signal::dispatch(const Dynamic& data)
{
    // Read length and entry afresh at every step: the list may change under us.
    for (size_t position = 0; position < m_listeners.size();) {
        Listener listener = m_listeners[position++]; // a copy, as the entry may be removed while it runs
        if (listener)
            listener(data);
    }
}

std::function<void(const Dynamic&)> Signal::dispatchFunction()
{
    return [this](const Dynamic& data) { dispatch(data); };
}

} // namespace maid
