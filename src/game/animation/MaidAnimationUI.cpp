/*
 * Draws a maid's figure by asking its renderer for her composed frame and setting it as the
 * artwork's bitmap.
 */
#include "game/animation/MaidAnimationUI.h"

#include "game/animation/MaidFrameRenderer.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace maid {

void MaidAnimationUI::draw(int32_t frame)
{
    if (!maid)
        throw std::runtime_error("Cannot draw frame " + pf::rt::formatInt(frame) + " of a maid figure without a maid.");
    artwork->setBitmapData(m_renderer.getFrame(*maid, frame));
}

} // namespace maid
