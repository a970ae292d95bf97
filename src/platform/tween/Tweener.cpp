/*
 * Drives every tween through one shared engine: tween(), apply() and timer() stamp new Tween
 * objects with the clock's time and append them to one list, which advance() walks once per frame.
 * Conflicts are found by target identity and property name in stopConflicting(); tween() drops the
 * completions it returns, while apply() delivers them. Ended tweens are erased only after the
 * whole pass.
 */
#include "platform/tween/Tweener.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDelivery.h"

#include <algorithm>
#include <stdexcept>

namespace pf::tween {

namespace {

void requireTarget(const std::shared_ptr<Tweenable>& target)
{
    if (!target)
        throw std::runtime_error("Cannot tween or apply properties of a null target.");
}

bool showsTarget(const Properties& endValues)
{
    return std::ranges::any_of(endValues, [](const PropertyValue& p) { return p.name == "alpha" && p.value != 0; });
}

} // namespace

Tweener& Tweener::shared()
{
    static Tweener engine;
    return engine;
}

TweenHandle Tweener::tween(
    const std::shared_ptr<Tweenable>& target, double durationSeconds, const Properties& endValues, bool overwrite)
{
    requireTarget(target);
    // Made first, so a target lacking a property throws before any running tween is stopped.
    auto made = std::make_shared<Tween>(target, endValues, rt::getTimer(), durationSeconds);
    if (overwrite)
        stopConflicting(*target, endValues);
    if (showsTarget(endValues))
        target->setVisibleByTween(true);
    return add(std::move(made));
}

void Tweener::apply(const std::shared_ptr<Tweenable>& target, const Properties& values)
{
    requireTarget(target);
    // All conflicting tweens are stopped before any completion runs, and the completions run
    // before the new values are written.
    for (const auto& completion : stopConflicting(*target, values))
        rt::deliver(completion);
    for (const auto& [name, value] : values)
        target->setTweenProperty(name, value);
}

TweenHandle Tweener::timer(double durationSeconds)
{
    return add(std::make_shared<Tween>(rt::getTimer(), durationSeconds));
}

std::vector<std::function<void()>> Tweener::stopConflicting(const Tweenable& target, const Properties& properties)
{
    std::vector<std::function<void()>> completions;
    for (const auto& tween : m_tweens) {
        if (tween->isRunning() && tween->isOf(target) && tween->animatesAnyOf(properties))
            completions.push_back(tween->stop());
    }
    return completions;
}

TweenHandle Tweener::add(std::shared_ptr<Tween> tween)
{
    m_tweens.push_back(tween);
    return TweenHandle(tween);
}

void Tweener::advance()
{
    const int64_t now = rt::getTimer();
    // Callbacks may add tweens (they wait for the next frame) or clear the engine.
    const size_t madeBeforeThisFrame = m_tweens.size();
    // The second bound ends the loop if a callback cleared the list; tweens added during this
    // frame lie past the first bound.
    for (size_t i = 0; i < madeBeforeThisFrame && i < m_tweens.size(); ++i) {
        // A copy keeps the tween alive if a callback clears the engine during its own step.
        const std::shared_ptr<Tween> tween = m_tweens[i];
        rt::deliver([&] { tween->advance(now); });
    }
    // Erased after the pass, so indices stay stable while callbacks run.
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->isRunning(); });
}

void Tweener::clear()
{
    for (const auto& tween : m_tweens)
        tween->stop();
    m_tweens.clear();
}

TweenHandle tween(
    const std::shared_ptr<Tweenable>& target, double durationSeconds, const Properties& endValues, bool overwrite)
{
    return Tweener::shared().tween(target, durationSeconds, endValues, overwrite);
}

void apply(const std::shared_ptr<Tweenable>& target, const Properties& values)
{
    return Tweener::shared().apply(target, values);
}

TweenHandle timer(double durationSeconds) { return Tweener::shared().timer(durationSeconds); }

} // namespace pf::tween
