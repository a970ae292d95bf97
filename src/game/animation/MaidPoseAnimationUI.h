#pragma once

#include "game/animation/MaidAnimationUI.h"

namespace maid {

// A maid's large figure in one of her four poses, drawn from the pose frames.
class MaidPoseAnimationUI final : public MaidAnimationUI {
public:
    MaidPoseAnimationUI();
};

} // namespace maid
