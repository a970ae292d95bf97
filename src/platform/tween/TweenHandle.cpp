/*
 * Each option setter hands a lambda to with(), which applies it only if the weak tween still
 * exists and returns the handle for chaining; isRunning() likewise gives false once the tween is
 * gone.
 */
#include "platform/tween/TweenHandle.h"

namespace pf::tween {

TweenHandle& TweenHandle::delay(double seconds)
{
    return with([&](Tween& tween) { tween.setDelay(seconds); });
}

TweenHandle& TweenHandle::ease(Ease ease)
{
    return with([&](Tween& tween) { tween.setEase(ease); });
}

TweenHandle& TweenHandle::repeat(int times)
{
    return with([&](Tween& tween) { tween.setRepeat(times); });
}

TweenHandle& TweenHandle::reflect(bool reflect)
{
    return with([&](Tween& tween) { tween.setReflect(reflect); });
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> callback)
{
    // The callback is moved into the tween only if the tween still exists; otherwise it is dropped
    // with this call.
    return with([&](Tween& tween) { tween.setOnUpdate(std::move(callback)); });
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback)
{
    return with([&](Tween& tween) { tween.setOnComplete(std::move(callback)); });
}

bool TweenHandle::isRunning() const
{
    auto tween = m_tween.lock();
    return tween && tween->isRunning();
}

} // namespace pf::tween
