#pragma once

#include "platform/runtime/Dynamic.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace maid {

using pf::rt::Dynamic;

// A listener: a callable of one payload plus the identity that `Signal::remove` compares.
// A method bound to an object equals every other binding of that method to that object,
// a free function equals itself however often it is taken, and any other function value
// (a lambda) equals only its own copies.
class Listener {
public:
    using Function = std::function<void(const Dynamic&)>;

    Listener() = default; // a null entry, skipped by dispatch
    Listener(Function function);

    // Binds a method; the signal then keeps the object alive, as listeners are held strongly.
    template <class T, class Method> static Listener method(std::shared_ptr<T> object, Method method)
    {
        Listener listener([object, method](const Dynamic& payload) { ((*object).*method)(payload); });
        listener.m_identity = methodIdentity(object.get(), method);
        return listener;
    }

    // Binds a method without keeping the object alive (for listeners owned by what they watch).
    template <class T, class Method> static Listener weakMethod(const std::shared_ptr<T>& object, Method method)
    {
        std::weak_ptr<T> weak = object;
        Listener listener([weak, method](const Dynamic& payload) {
            if (auto alive = weak.lock())
                ((*alive).*method)(payload);
        });
        listener.m_identity = methodIdentity(object.get(), method);
        return listener;
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }
    void operator()(const Dynamic& payload) const { m_function(payload); }
    bool operator==(const Listener& other) const { return m_identity == other.m_identity; }

private:
    struct Identity {
        const void* object = nullptr;
        std::type_index methodType = typeid(void);
        std::string methodBytes;
        uint64_t functionId = 0;
        bool operator==(const Identity&) const = default;
    };

    template <class T, class Method> static Identity methodIdentity(const T* object, Method method)
    {
        Identity identity;
        identity.object = object;
        identity.methodType = typeid(Method);
        identity.methodBytes.resize(sizeof method);
        std::memcpy(identity.methodBytes.data(), &method, sizeof method);
        return identity;
    }

    Function m_function;
    Identity m_identity;
};

// An ordered list of listeners, all called in order with one payload on dispatch.
// Dispatch walks the live list, so listeners added during a dispatch are called in it.
class Signal {
public:
    void add(Listener listener);
    void remove(const Listener& listener);
    void removeAll();
    void dispatch(const Dynamic& data = {});

    // A function value bound to this signal, for buttons and fields that call back with one value.
    std::function<void(const Dynamic&)> dispatchFunction();

    size_t listenerCount() const { return m_listeners.size(); }
    // The listeners in the order they are called.
    const std::vector<Listener>& listeners() const { return m_listeners; }

private:
    std::vector<Listener> m_listeners;
};

} // namespace maid
