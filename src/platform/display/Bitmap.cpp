/*
 * Shows a shared picture: its bounds are the picture's rectangle at the origin, empty without a
 * picture, and a hit is any local point that rectangle contains.
 */
#include "platform/display/Bitmap.h"

namespace pf::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData, bool smoothing)
    : m_bitmapData(std::move(bitmapData))
    , m_smoothing(smoothing)
{
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> bitmapData) { update(m_bitmapData, std::move(bitmapData)); }

void Bitmap::setSmoothing(bool value) { update(m_smoothing, value); }

Rectangle Bitmap::localBounds() const { return m_bitmapData ? m_bitmapData->rect() : Rectangle {}; }

HitResult Bitmap::hitTestLocal(Point local) { return { localBounds().contains(local.x, local.y), nullptr }; }

} // namespace pf::display
