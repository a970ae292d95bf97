#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <memory>

namespace pf::tween {

// What tween() and timer() hand back, for chaining the options onto the tween just made:
//   tween(target, 0.6, {{"alpha", 1}}).delay(0.1).ease(Quad::easeIn).onComplete(&Button::enable, button);
// It does not keep the tween alive: once the tween has ended, every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween)
        : m_tween(std::move(tween))
    {
    }

    TweenHandle& delay(double seconds);
    TweenHandle& ease(Ease ease);
    TweenHandle& repeat(int times); // runs times + 1 times in all
    TweenHandle& reflect(bool reflect = true); // every other run goes back from the end values

    // An empty function (nullptr) removes the callback: the tween still runs to its end.
    TweenHandle& onUpdate(std::function<void()> callback);
    TweenHandle& onComplete(std::function<void()> callback);

    // Whether the tween or delayed call has yet to end (false for a handle made empty).
    bool isRunning() const;

    // A callback with arguments, bound now: onComplete(&Connector::storeParticle, connector, particle).
    template <class Function, class Argument, class... Arguments>
    TweenHandle& onUpdate(Function&& function, Argument&& argument, Arguments&&... arguments)
    {
        return onUpdate(bind(
            std::forward<Function>(function), std::forward<Argument>(argument), std::forward<Arguments>(arguments)...));
    }

    template <class Function, class Argument, class... Arguments>
    TweenHandle& onComplete(Function&& function, Argument&& argument, Arguments&&... arguments)
    {
        return onComplete(bind(
            std::forward<Function>(function), std::forward<Argument>(argument), std::forward<Arguments>(arguments)...));
    }

private:
    template <class... Parts> static std::function<void()> bind(Parts&&... parts)
    {
        return [bound = std::bind_front(std::forward<Parts>(parts)...)] { bound(); };
    }

    template <class Setter> TweenHandle& with(Setter setter)
    {
        if (auto tween = m_tween.lock())
            setter(*tween);
        return *this;
    }

    std::weak_ptr<Tween> m_tween;
};

} // namespace pf::tween
