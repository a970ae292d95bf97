/*
 * Animates named numeric properties of a target, each track running from the value read at
 * construction to its end value. advance takes the current time, momentAt turns it into a position
 * that accounts for delay, repeats and reflection, write sets the eased values, and finish hides a
 * faded-out target and hands out the completion callback.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/EventDelivery.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pf::tween {

namespace {

// Seconds written as decimal fractions (3 × 0.05) carry binary rounding: a due time a
// hair past a whole millisecond still falls due on that millisecond.
constexpr double dueToleranceMs = 1e-6;

constexpr std::string_view alphaProperty = "alpha";

} // namespace

Tween::Tween(int64_t startMs, double durationSeconds)
    : m_startMs(startMs)
    , m_durationMs(toMilliseconds(durationSeconds))
{
}

Tween::Tween(
    const std::shared_ptr<Tweenable>& target, const Properties& endValues, int64_t startMs, double durationSeconds)
    : m_target(target)
    , m_identity(target.get())
    , m_startMs(startMs)
    , m_durationMs(toMilliseconds(durationSeconds))
{
    m_tracks.reserve(endValues.size());
    for (const auto& [name, end] : endValues)
        m_tracks.push_back({ name, target->tweenProperty(name), end });
}

// NaN or a non-positive duration gives 0, so once started the tween is over at once.
double Tween::toMilliseconds(double seconds) { return seconds > 0 ? seconds * 1000 : 0; }

void Tween::setOnUpdate(std::function<void()> callback)
{
    m_onUpdate = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

// The address alone could match a new object at a freed one, so the target must also still live.
bool Tween::isOf(const Tweenable& target) const { return m_identity == &target && !m_target.expired(); }

bool Tween::animatesAnyOf(const Properties& properties) const
{
    return std::ranges::any_of(m_tracks, [&](const Track& track) {
        return std::ranges::any_of(properties, [&](const PropertyValue& p) { return p.name == track.name; });
    });
}

Tween::Moment Tween::momentAt(int64_t nowMs) const
{
    const double elapsed = static_cast<double>(nowMs - m_startMs) - m_delayMs;
    if (elapsed + dueToleranceMs < 0)
        return { false, false, 0 };
    const int64_t runs = int64_t { m_repeat } + 1;
    // With duration 1000 ms, repeat 1 and reflect, runs is 2: elapsed 2000 ends it at position 0,
    // back at the start.
    if (elapsed + dueToleranceMs >= m_durationMs * static_cast<double>(runs)) {
        const bool backAtStart = m_reflect && runs % 2 == 0;
        return { true, true, backAtStart ? 0.0 : 1.0 };
    }
    // For that tween at elapsed 1500, runsDone is 1.5, run 1, fraction 0.5, and run 1 plays
    // backwards, giving 0.5.
    const double runsDone = std::max(elapsed, 0.0) / m_durationMs;
    const int64_t run = std::min(static_cast<int64_t>(runsDone), runs - 1);
    const double fraction = std::clamp(runsDone - static_cast<double>(run), 0.0, 1.0);
    const bool backwards = m_reflect && run % 2 == 1;
    return { true, false, backwards ? 1 - fraction : fraction };
}

void Tween::write(Tweenable& target, const Moment& moment)
{
    for (const auto& track : m_tracks) {
        double value;
        // At the end the exact start or end value is set, without the ease.
        if (moment.over)
            value = moment.position == 0 ? track.start : track.end;
        else
            value = track.start + (track.end - track.start) * m_ease(moment.position);
        target.setTweenProperty(track.name, value);
    }
}

void Tween::advance(int64_t nowMs)
{
    if (!m_running)
        return;
    const std::shared_ptr<Tweenable> target = m_target.lock();
    // A tween whose target is gone stops without writing, and its completion callback is dropped.
    if (m_identity && !target) {
        stop();
        return;
    }
    const Moment moment = momentAt(nowMs);
    if (!moment.started)
        return;
    // Cleared before any callback runs, so a later advance returns at once.
    if (moment.over)
        m_running = false;
    if (target)
        write(*target, moment);
    // The local copy keeps the callback alive if m_onUpdate is replaced meanwhile.
    if (const auto update = m_onUpdate)
        rt::deliver(*update);
    if (moment.over)
        finish(target.get());
}

void Tween::finish(Tweenable* target)
{
    const auto alpha = std::ranges::find(m_tracks, alphaProperty, &Track::name);
    if (target && alpha != m_tracks.end() && target->tweenProperty(alphaProperty) == 0)
        target->setVisibleByTween(false);
    rt::deliver(stop());
}

std::function<void()> Tween::stop()
{
    m_running = false;
    m_onUpdate = nullptr;
    // exchange empties m_onComplete, so completion is handed out at most once.
    return std::exchange(m_onComplete, nullptr);
}

} // namespace pf::tween
