#pragma once

#include <string_view>

namespace pf::tween {

// Anything whose named float properties can be tweened and applied: display objects
// (x, y, scaleX, scaleY, alpha) and game components (their own fields). The engine holds
// targets weakly and tells two targets apart by object identity.
class Tweenable {
public:
    virtual ~Tweenable() = default;

    // Both throw std::runtime_error for a name the target does not have.
    virtual double tweenProperty(std::string_view name) const = 0;
    virtual void setTweenProperty(std::string_view name, double value) = 0;

    // Called by the alpha rule: a tween of "alpha" towards a value other than 0 shows the
    // target when it is made, and one that ends with alpha at 0 hides it. Targets that
    // cannot be shown or hidden ignore it.
    virtual void setVisibleByTween(bool) { }

protected:
    Tweenable() = default;
    Tweenable(const Tweenable&) = default;
    Tweenable& operator=(const Tweenable&) = default;
};

} // namespace pf::tween
