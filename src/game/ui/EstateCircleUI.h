#pragma once

#include "game/ui/SpringCircleUI.h"

namespace maid {

// One circle of the estate task generator: its disc is a little see-through.
class EstateCircleUI : public SpringCircleUI {
public:
    static constexpr double DISC_ALPHA = 0.8;

    int lastFillColor() const { return m_fillColour; }

protected:
    double discAlpha() const override { return DISC_ALPHA; }
};

} // namespace maid
