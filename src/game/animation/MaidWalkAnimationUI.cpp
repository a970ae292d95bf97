/*
 * Builds a small walking figure drawn by the shared walk-frame renderer.
 */
#include "game/animation/MaidWalkAnimationUI.h"

#include "game/animation/MaidFrameWalkRenderer.h"

namespace maid {

MaidWalkAnimationUI::MaidWalkAnimationUI()
    : MaidAnimationUI(MaidFrameWalkRenderer::get_singleton())
{
}

} // namespace maid
