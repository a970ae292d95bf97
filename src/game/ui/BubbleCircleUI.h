#pragma once

#include "game/ui/SpringCircleUI.h"

namespace maid {

// A bubble: the maid figure's task bubble, the skill row's circles and the agency screen's
// circles. Invisible until drawn.
class BubbleCircleUI : public SpringCircleUI {
public:
    static constexpr double MOVE_SECONDS = 0.6;

    // Glides the artwork to (x, y) while fading it in.
    virtual pf::tween::TweenHandle animateMove(double x, double y);

    int fillColour() const { return m_fillColour; }

    double fillAlpha { 1 };

protected:
    double discAlpha() const override { return fillAlpha; }
};

} // namespace maid
