#pragma once

#include "game/animation/MaidFrameRenderer.h"

namespace maid {

// The large pose frames: four poses in cells of 127 by 192, right of the walk grid on the
// sheets. The outfit is drawn over the hair.
class MaidFramePoseRenderer final : public MaidFrameRenderer {
public:
    static constexpr int32_t POSE_FRAME_WIDTH = 127;
    static constexpr int32_t POSE_FRAME_HEIGHT = 192;
    static constexpr int32_t POSE_FRAMES_COLS = 2;
    static constexpr int32_t POSE_FRAMES_ROWS = 2;
    static constexpr int32_t POSE_FRAMES_LEFT = 256;
    static constexpr int32_t POSE_FRAMES_TOP = 0;

    static MaidFramePoseRenderer& get_singleton();

private:
    MaidFramePoseRenderer();
};

} // namespace maid
