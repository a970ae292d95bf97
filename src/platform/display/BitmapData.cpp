/*
 * Stores pictures as premultiplied ARGB and converts at the plain-ARGB entry points:
 * premultiplied() on every write and the division in getPixel32 on reads. Area operations clip
 * through span() to whole pixels. Every change ends in touch(), which bumps the picture's own
 * revision and calls Revision::bump.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Revision.h"
#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pf::display {
namespace {

uint32_t channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Whole pixels covered by an area, clipped to [0, limit).
void span(double start, double length, int limit, int& from, int& to)
{
    // Both ends are floored, so start -2.5 with length 4 runs from floor(-2.5) = -3, clamped to 0,
    // up to floor(1.5) = 1, which covers pixel 0 only.
    from = static_cast<int>(std::clamp(std::floor(start), 0.0, double(limit)));
    to = static_cast<int>(std::clamp(std::floor(start + length), 0.0, double(limit)));
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : m_width(width)
    , m_height(height)
    , m_transparent(transparent)
{
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::runtime_error("Invalid bitmap size " + rt::formatInt(width) + " x " + rt::formatInt(height) + ".");
    // The fill colour goes through premultiplied(), so an opaque picture gets alpha 255 whatever
    // the colour gives.
    m_pixels.assign(size_t(width) * size_t(height), premultiplied(fillColor));
}

uint32_t BitmapData::premultiplied(uint32_t argb) const
{
    uint32_t a = m_transparent ? channel(argb, 24) : 255;
    // Rounded division: 0x80FF0000 gives a = 128 and red (255 × 128 + 127) / 255 = 128, so
    // 0x80800000 is stored.
    auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale(channel(argb, 16)) << 16) | (scale(channel(argb, 8)) << 8) | scale(channel(argb, 0));
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (!inside(x, y))
        return 0;
    uint32_t p = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    uint32_t a = channel(p, 24);
    // With zero alpha no colour survives premultiplying, so every see-through pixel reads as 0.
    if (a == 0)
        return 0;
    // Rounds back up: stored 0x80800000 gives (128 × 255 + 64) / 128 = 255, the original red; min
    // keeps a channel above its alpha within 255.
    auto unscale = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (unscale(channel(p, 16)) << 16) | (unscale(channel(p, 8)) << 8) | unscale(channel(p, 0));
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, uint32_t argb)
{
    if (!inside(x, y))
        return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = premultiplied(argb);
    touch();
}

void BitmapData::setPixel(int x, int y, uint32_t rgb)
{
    uint32_t alpha = getPixel32(x, y) & 0xFF000000;
    if (inside(x, y) && channel(m_pixels[size_t(y) * size_t(m_width) + size_t(x)], 24) == 0)
        alpha = 0; // a see-through pixel stays see-through
    setPixel32(x, y, alpha | (rgb & 0xFFFFFF));
}

void BitmapData::fillRect(const Rectangle& area, uint32_t argb)
{
    int x0, x1, y0, y1;
    span(area.x, area.width, m_width, x0, x1);
    span(area.y, area.height, m_height, y0, y1);
    // Premultiplied once for the whole area; an area wholly outside the picture fills nothing but
    // still counts as a change.
    uint32_t value = premultiplied(argb);
    for (int y = y0; y < y1; ++y)
        std::fill_n(&m_pixels[size_t(y) * size_t(m_width) + size_t(x0)], x1 - x0, value);
    touch();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination, bool mergeAlpha)
{
    // Clip the source area to the source, then the destination area to this picture.
    int sx0, sx1, sy0, sy1;
    span(sourceRect.x, sourceRect.width, source.m_width, sx0, sx1);
    span(sourceRect.y, sourceRect.height, source.m_height, sy0, sy1);
    // The destination moves by as much as clipping moved the source start: source x -3 clipped to
    // 0 with destination x 10 gives dx 13.
    int dx = static_cast<int>(std::floor(destination.x)) + (sx0 - static_cast<int>(std::floor(sourceRect.x)));
    int dy = static_cast<int>(std::floor(destination.y)) + (sy0 - static_cast<int>(std::floor(sourceRect.y)));
    // Source columns and rows that would land left of or above this picture are skipped.
    int skipX = std::max(0, -dx);
    int skipY = std::max(0, -dy);
    int columns = std::min(sx1 - sx0 - skipX, m_width - (dx + skipX));
    int rows = std::min(sy1 - sy0 - skipY, m_height - (dy + skipY));
    if (columns <= 0 || rows <= 0)
        return;
    // An opaque source has alpha 255, where laying over equals replacing, so it takes the plain
    // copy.
    bool over = mergeAlpha && source.m_transparent;
    for (int row = 0; row < rows; ++row) {
        const uint32_t* from
            = &source.m_pixels[size_t(sy0 + skipY + row) * size_t(source.m_width) + size_t(sx0 + skipX)];
        uint32_t* to = &m_pixels[size_t(dy + skipY + row) * size_t(m_width) + size_t(dx + skipX)];
        for (int column = 0; column < columns; ++column) {
            uint32_t s = from[column];
            if (over) {
                // Premultiplied "over": each channel is source + destination × (1 − source alpha).
                uint32_t keep = 255 - channel(s, 24);
                uint32_t d = to[column];
                auto mix = [&](int shift) { return channel(s, shift) + (channel(d, shift) * keep + 127) / 255; };
                // Example: 0x80800000 over opaque blue 0xFF0000FF keeps 127 of the destination and
                // gives 0xFF80007F.
                s = (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
            }
            to[column] = m_transparent ? s : (s | 0xFF000000);
        }
    }
    touch();
}

void BitmapData::touch()
{
    ++m_revision;
    Revision::bump();
}

uint32_t* BitmapData::mutablePixels()
{
    // The change is counted when the pointer is handed out; writes made through it afterwards are
    // not counted again.
    touch();
    return m_pixels.data();
}

} // namespace pf::display
