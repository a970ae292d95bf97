/*
 * Shows a large, scaled heart centred on the artwork and pulses the artwork's scale between 1 and
 * 1.3 on each click.
 */
#include "game/ui/HeartUI.h"

#include "platform/assets/Assets.h"
#include "platform/tween/Tweener.h"

namespace maid {

HeartUI::HeartUI()
{
    listen("click", [this] { onHeartTickle(); });
}

void HeartUI::setup()
{
    bitmap->setBitmapData(pf::assets::Assets::getBitmapData(PICTURE));
    bitmap->setScaleX(PICTURE_SCALE);
    bitmap->setScaleY(PICTURE_SCALE);
    bitmap->setSmoothing(true);
    artwork->addChild(bitmap);
    center(*bitmap);
}

void HeartUI::onHeartTickle()
{
    // Snapping back to scale 1 first makes a click mid-pulse restart from rest. Six 0.3 s runs
    // last 1.8 s.
    pf::tween::apply(artwork, { { "scaleX", 1 }, { "scaleY", 1 } });
    pf::tween::tween(artwork, PULSE_SECONDS, { { "scaleX", PULSE_SCALE }, { "scaleY", PULSE_SCALE } })
        .repeat(PULSE_REPEATS)
        .reflect()
        .ease(pf::tween::Quad::easeIn);
}

} // namespace maid
