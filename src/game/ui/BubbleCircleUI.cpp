/*
 * Moves a bubble to a point with a quad ease-out tween over MOVE_SECONDS, ending at full alpha.
 */
#include "game/ui/BubbleCircleUI.h"

#include "platform/tween/Tweener.h"

namespace maid {

pf::tween::TweenHandle BubbleCircleUI::animateMove(double x, double y)
{
    return pf::tween::tween(artwork, MOVE_SECONDS, { { "x", x }, { "y", y }, { "alpha", 1 } })
        .ease(pf::tween::Quad::easeOut);
}

} // namespace maid
