#pragma once

#include "game/animation/MaidAnimationUI.h"

namespace maid {

// A maid's small walking figure, drawn from the walk frames.
class MaidWalkAnimationUI final : public MaidAnimationUI {
public:
    MaidWalkAnimationUI();
};

} // namespace maid
