#pragma once

#include "game/animation/AnimationUI.h"

#include <memory>

namespace maid {

class Maid;
class MaidFrameRenderer;

// An animation of one maid's figure, whose frames come from a frame renderer.
class MaidAnimationUI : public AnimationUI {
public:
    // Shows her frame, shared through the frame cache. Throws while no maid is set.
    void draw(int32_t frame) override;

    // Whose figure is drawn; set by the owner before the first draw.
    std::shared_ptr<Maid> maid;

protected:
    explicit MaidAnimationUI(MaidFrameRenderer& renderer)
        : m_renderer(renderer)
    {
    }

private:
    MaidFrameRenderer& m_renderer;
};

} // namespace maid
