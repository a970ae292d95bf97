#pragma once

#include "game/animation/MaidFrameRenderer.h"

namespace maid {

// The small walking frames: 16 cells of 64 by 96 at the sheets' top left, a row per facing.
// Hair is drawn over the outfit.
class MaidFrameWalkRenderer final : public MaidFrameRenderer {
public:
    static constexpr int32_t WALK_FRAME_WIDTH = 64;
    static constexpr int32_t WALK_FRAME_HEIGHT = 96;
    static constexpr int32_t WALK_FRAMES_COLS = 4;
    static constexpr int32_t WALK_FRAMES_ROWS = 4;
    static constexpr int32_t WALK_FRAMES_LEFT = 0;
    static constexpr int32_t WALK_FRAMES_TOP = 0;

    static MaidFrameWalkRenderer& get_singleton();

private:
    MaidFrameWalkRenderer();
};

} // namespace maid
