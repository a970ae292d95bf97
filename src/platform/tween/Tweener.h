#pragma once

#include "platform/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace pf::tween {

// The tween engine: makes tweens, immediate sets and delayed calls, and advances them all
// once per frame by the clock (pf::rt::getTimer). Its rules:
// - a tween runs from the moment it is made, also while it waits out its delay; it reads its
//   start values when made and holds them (writes nothing) until the delay has passed;
// - making a tween with overwrite on silently stops every running tween of the same target
//   that animates any of the same properties (no completion);
// - apply() first stops every running tween of the target that animates any of the
//   properties it sets, where it is, running their completions at once; then it writes;
// - a tween of alpha towards a value other than 0 shows its target when it is made, and one
//   that ends with the target's alpha at 0 hides it; apply() never changes visibility;
// - tweens and delayed calls end on the first frame at or after their due time. One made
//   during a frame first moves on the next frame.
// Targets are held weakly: a tween whose target has gone ends silently, without callbacks.
// Every callback runs as its own event: an error in it is reported and dropped.
class Tweener {
public:
    // The engine the game uses (through tween(), apply() and timer() below), advanced by the frame loop.
    static Tweener& shared();

    TweenHandle tween(const std::shared_ptr<Tweenable>& target, double durationSeconds, const Properties& endValues,
        bool overwrite = true);
    void apply(const std::shared_ptr<Tweenable>& target, const Properties& values);
    TweenHandle timer(double durationSeconds);

    // One frame at the clock's present time.
    void advance();

    // Drops every tween and delayed call without callbacks (a fresh start, for test isolation).
    void clear();

private:
    // Stops them all first, then hands back their completions, since a completion may make new tweens.
    std::vector<std::function<void()>> stopConflicting(const Tweenable& target, const Properties& properties);
    TweenHandle add(std::shared_ptr<Tween> tween);

    std::vector<std::shared_ptr<Tween>> m_tweens;
};

TweenHandle tween(const std::shared_ptr<Tweenable>& target, double durationSeconds, const Properties& endValues,
    bool overwrite = true);
void apply(const std::shared_ptr<Tweenable>& target, const Properties& values);
TweenHandle timer(double durationSeconds);

} // namespace pf::tween
