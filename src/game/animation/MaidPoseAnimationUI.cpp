/*
 * Builds a large pose figure drawn by the shared pose-frame renderer.
 */
#include "game/animation/MaidPoseAnimationUI.h"

#include "game/animation/MaidFramePoseRenderer.h"

namespace maid {

MaidPoseAnimationUI::MaidPoseAnimationUI()
    : MaidAnimationUI(MaidFramePoseRenderer::get_singleton())
{
}

} // namespace maid
