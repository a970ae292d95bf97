#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tweenable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf::tween {

// A property name with the value to tween to, or to set at once.
struct PropertyValue {
    std::string name;
    double value;
};
using Properties = std::vector<PropertyValue>;

// One tween or delayed call as the engine runs it: its timing, the properties it moves from
// the values they had when it was made, and its callbacks. It runs from the moment it is made
// (also while it waits out its delay) until it ends or is stopped.
class Tween {
public:
    // A delayed call: nothing to move, only a completion when the time is up.
    Tween(int64_t startMs, double durationSeconds);
    // Reads the start values from the target now; throws for a property the target lacks.
    Tween(
        const std::shared_ptr<Tweenable>& target, const Properties& endValues, int64_t startMs, double durationSeconds);

    void setDelay(double seconds) { m_delayMs = toMilliseconds(seconds); }
    void setEase(Ease ease) { m_ease = ease; }
    void setRepeat(int times) { m_repeat = times > 0 ? times : 0; }
    void setReflect(bool reflect) { m_reflect = reflect; }
    void setOnUpdate(std::function<void()> callback);
    void setOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }

    bool isRunning() const { return m_running; }
    bool isOf(const Tweenable& target) const;
    bool animatesAnyOf(const Properties& properties) const;

    // One frame at nowMs: moves the properties, runs the update callback and, once the time
    // is up, ends: the alpha rule, then the completion. A vanished target ends it silently.
    void advance(int64_t nowMs);

    // Ends it where it is: nothing moves further and nothing is hidden. Returns the
    // completion callback, for the caller to run or to drop.
    std::function<void()> stop();

private:
    struct Track {
        std::string name;
        double start;
        double end;
    };

    struct Moment {
        bool started;
        bool over;
        double position; // 0 at the start values, 1 at the end values, before easing
    };

    static double toMilliseconds(double seconds);
    Moment momentAt(int64_t nowMs) const;
    void write(Tweenable& target, const Moment& moment);
    void finish(Tweenable* target);

    std::weak_ptr<Tweenable> m_target;
    const Tweenable* m_identity { nullptr }; // compared only, never dereferenced
    std::vector<Track> m_tracks;
    int64_t m_startMs;
    double m_durationMs;
    double m_delayMs { 0 };
    Ease m_ease { Expo::easeOut };
    int m_repeat { 0 };
    bool m_reflect { false };
    bool m_running { true };
    // Shared, so that a callback that replaces or stops its own tween is not destroyed while it runs.
    std::shared_ptr<const std::function<void()>> m_onUpdate;
    std::function<void()> m_onComplete;
};

} // namespace pf::tween
