/*
 * One shared renderer for the pose frames: a two-by-two grid of 127 by 192 cells at x 256, layered
 * skin, hair, outfit, accessory, then hair accessory.
 */
#include "game/animation/MaidFramePoseRenderer.h"

namespace maid {

MaidFramePoseRenderer& MaidFramePoseRenderer::get_singleton()
{
    static MaidFramePoseRenderer renderer;
    return renderer;
}

MaidFramePoseRenderer::MaidFramePoseRenderer()
    : MaidFrameRenderer(
        { POSE_FRAME_WIDTH, POSE_FRAME_HEIGHT, POSE_FRAMES_COLS, POSE_FRAMES_ROWS, POSE_FRAMES_LEFT, POSE_FRAMES_TOP },
        { MaidLayer::Skin, MaidLayer::Hair, MaidLayer::Outfit, MaidLayer::Accessory, MaidLayer::HairAccessory }, "p",
        "pT")
{
}

} // namespace maid
