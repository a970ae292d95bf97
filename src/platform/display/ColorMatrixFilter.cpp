#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pf::display {

namespace {

uint32_t channelByte(double value)
{
    if (!(value > 0)) // NaN too
        return 0;
    return value >= 255 ? 255 : uint32_t(std::floor(value + 0.5));
}

} // namespace

uint32_t ColorMatrixFilter::filterPixel(uint32_t argb) const
{
    const double in[4]
        = { double((argb >> 16) & 255), double((argb >> 8) & 255), double(argb & 255), double(argb >> 24) };
    uint32_t out[4];
    for (int k = 0; k < 4; ++k) {
        const double* row = &m_matrix[size_t(k) * 5];
        out[k] = channelByte(row[0] * in[0] + row[1] * in[1] + row[2] * in[2] + row[3] * in[3] + row[4]);
    }
    return out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
}

void ColorMatrixFilter::apply(
    const BitmapData& source, const Rectangle& sourceRect, Point destination, BitmapData& target) const
{
    // Only the part of the rectangle inside the source is read; whole pixels throughout.
    double left = std::floor(sourceRect.x);
    double top = std::floor(sourceRect.y);
    double fromX = std::max(left, 0.0);
    double fromY = std::max(top, 0.0);
    double toX = std::min(left + std::trunc(sourceRect.width), double(source.width()));
    double toY = std::min(top + std::trunc(sourceRect.height), double(source.height()));
    if (!(toX > fromX) || !(toY > fromY))
        return;
    int x0 = int(fromX), y0 = int(fromY), width = int(toX - fromX), height = int(toY - fromY);
    // Where the first read pixel lands; far outside the target it lands nowhere.
    double limit = 2.0 * BitmapData::MAX_SIDE;
    int shiftX = int(std::clamp(std::floor(destination.x) + (fromX - left), -limit, limit));
    int shiftY = int(std::clamp(std::floor(destination.y) + (fromY - top), -limit, limit));

    // Read everything first, so that a picture filtered onto itself reads unchanged pixels.
    std::vector<uint32_t> filtered(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            filtered[size_t(y) * size_t(width) + size_t(x)] = filterPixel(source.getPixel32(x0 + x, y0 + y));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            target.setPixel32(shiftX + x, shiftY + y, filtered[size_t(y) * size_t(width) + size_t(x)]);
}

} // namespace pf::display
