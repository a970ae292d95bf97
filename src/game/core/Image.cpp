/*
 * Builds pictures by copying a rectangle of a packaged bitmap onto a new opaque white bitmap of
 * the rectangle's size.
 */
#include "game/core/Image.h"

#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"

namespace maid {

std::shared_ptr<pf::display::BitmapData> Image::getImage(
    const std::string& path, const pf::display::Rectangle& area, std::optional<pf::display::Point> offset)
{
    // The size is truncated toward zero: a width of 10.7 gives 10.
    auto image = std::make_shared<pf::display::BitmapData>(
        pf::rt::truncToInt(area.width), pf::rt::truncToInt(area.height), true, 0xFFFFFFFF);
    // A missing asset is not an error: the blank picture is returned.
    if (auto source = pf::assets::Assets::getBitmapData(path))
        image->copyPixels(*source, area, offset.value_or(pf::display::Point {}));
    return image;
}

std::shared_ptr<pf::display::BitmapData> Image::getImageRegion(
    const std::string& path, int x, int y, int width, int height)
{
    return getImage(path, { double(x), double(y), double(width), double(height) });
}

} // namespace maid
