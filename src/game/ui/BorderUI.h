#pragma once

#include "game/ui/BaseUI.h"

namespace maid {

// A translucent white rounded box drawn from the origin, behind other components' content.
class BorderUI : public BaseUI {
public:
    // Draws the box at that size instead of rescaling the artwork.
    BaseUI& size(double width, double height) override;
};

} // namespace maid
