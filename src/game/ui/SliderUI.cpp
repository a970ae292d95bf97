/*
 * Sets up the meter once, then moves the marker by tweening the x of the sprite that holds it. The
 * marker picture is centred in its holder, so the holder's x is the marker's middle.
 * keptOnTheMeter limits that x to positions where the whole marker stays inside the meter picture.
 */
#include "game/ui/SliderUI.h"

#include "platform/assets/Assets.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace maid {

SliderUI& SliderUI::setup(double travel, const std::optional<std::string>& backgroundPath, bool small)
{
    width = travel;
    bitmap->setBitmapData(pf::assets::Assets::getBitmapData(small ? SMALL_MARKER : MARKER));
    bitmap->setX(-std::ceil(bitmap->width() / 2));
    bitmap->setY(-std::floor(bitmap->height() / 2));
    if (backgroundPath) {
        background->setBitmapData(pf::assets::Assets::getBitmapData(*backgroundPath));
        center(*background);
    }
    artwork->addChild(background);
    position->addChild(bitmap);
    artwork->addChild(position);
    return *this;
}

double SliderUI::keptOnTheMeter(double x) const
{
    double lowest = background->x() - bitmap->x();
    double highest = background->x() + background->width() - (bitmap->x() + bitmap->width());
    // With no meter picture, or one narrower than the marker, x is left unlimited.
    if (!background->bitmapData() || highest < lowest)
        return x;
    return std::clamp(x, lowest, highest);
}

void SliderUI::setValue(double value)
{
    // The tween starts after SLIDE_DELAY_SECONDS and runs from wherever the marker stands then.
    pf::tween::tween(position, SLIDE_SECONDS, { { "x", keptOnTheMeter(value * width) } }).delay(SLIDE_DELAY_SECONDS);
}

} // namespace maid
