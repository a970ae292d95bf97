#pragma once

#include "platform/display/BitmapData.h"

#include <cstdint>

namespace maid {

// Shifts of hue, saturation and brightness or lightness, of a picture or of one colour.
struct HSBShift {
    // Two colour-matrix passes: brightness offset `b` (clamped into -99..99), then a hue
    // rotation of `h` degrees and saturation `s` (-255 grey, 0 unchanged, 510 three times).
    static void filterShift(pf::display::BitmapData& bitmap, double h = 0, double s = 0, double b = 0);
    // Pixel by pixel through HSL; `s` and `l` on the 0-255 scale. Alpha is kept.
    static void pixelShift(pf::display::BitmapData& bitmap, double h = 0, double s = 0, double l = 0);
    // One colour through HSL; `s` and `l` as fractions (1 takes the lightness to white).
    static int32_t shiftPixel(int32_t color, double h = 0, double s = 0, double l = 0);
    // Raised to `min` when below it, then lowered to `max` when above it; NaN passes.
    static double constrain(double value, double min, double max);
};

} // namespace maid
