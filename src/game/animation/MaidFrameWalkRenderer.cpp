/*
 * Sets up the single walk-frame renderer from the walk grid constants, a fixed layer order and its
 * two cache-key prefixes.
 */
#include "game/animation/MaidFrameWalkRenderer.h"

namespace maid {

MaidFrameWalkRenderer& MaidFrameWalkRenderer::get_singleton()
{
    // A function-local static is built on the first call, with initialisation guarded against
    // concurrent first calls, and lives until the program ends, so every caller shares one
    // renderer.
    static MaidFrameWalkRenderer renderer;
    return renderer;
}

// Later layers cover earlier ones, so the hair accessory is drawn last, over the hair. "w" and
// "wT" are passed as the key prefix and the play-time key prefix.
MaidFrameWalkRenderer::MaidFrameWalkRenderer()
    : MaidFrameRenderer(
        { WALK_FRAME_WIDTH, WALK_FRAME_HEIGHT, WALK_FRAMES_COLS, WALK_FRAMES_ROWS, WALK_FRAMES_LEFT, WALK_FRAMES_TOP },
        { MaidLayer::Skin, MaidLayer::Outfit, MaidLayer::Hair, MaidLayer::Accessory, MaidLayer::HairAccessory }, "w",
        "wT")
{
}

} // namespace maid
