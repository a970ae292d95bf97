#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

#include <array>

namespace pf::display {

// A 4 x 5 colour matrix applied to pictures: output channel k (red, green, blue, alpha) is
// m[5k]·R + m[5k+1]·G + m[5k+2]·B + m[5k+3]·A + m[5k+4], on unmultiplied 0-255 values,
// clamped into 0-255.
class ColorMatrixFilter {
public:
    explicit ColorMatrixFilter(const std::array<double, 20>& matrix)
        : m_matrix(matrix)
    {
    }

    const std::array<double, 20>& matrix() const { return m_matrix; }

    // Writes the filtered `sourceRect` of `source` into `target` at `destination`, clipped to
    // both pictures. Source and target may be the same picture.
    void apply(const BitmapData& source, const Rectangle& sourceRect, Point destination, BitmapData& target) const;

    // One plain ARGB pixel through the matrix.
    uint32_t filterPixel(uint32_t argb) const;

private:
    std::array<double, 20> m_matrix;
};

} // namespace pf::display
