#pragma once

#include <cstdint>

namespace maid {

// Red, green and blue, each 0 to 1 for colours in gamut.
struct RGB {
    double r { 0 };
    double g { 0 };
    double b { 0 };
};

// Hue in degrees (0 up to 360), saturation and lightness 0 to 1.
struct HSL {
    double h { 0 };
    double s { 0 };
    double l { 0 };
};

// Hue in degrees (0 up to 360), saturation and value 0 to 1.
struct HSV {
    double h { 0 };
    double s { 0 };
    double v { 0 };
};

// Conversions between packed 0xRRGGBB colours and RGB, HSL and HSV records. Nothing is
// clamped: values outside the ranges come from inputs outside them.
struct ColorConverter {
    static RGB toRGB(int32_t color);
    static int32_t toInt(const RGB& rgb);
    static HSL rgb2hsl(const RGB& rgb);
    static RGB hsl2rgb(const HSL& hsl);
    static HSV rgb2hsv(const RGB& rgb);
    static RGB hsv2rgb(const HSV& hsv);
    static HSV hsl2hsv(const HSL& hsl) { return rgb2hsv(hsl2rgb(hsl)); }
    static HSL hsv2hsl(const HSV& hsv) { return rgb2hsl(hsv2rgb(hsv)); }
    static double maxRGB(const RGB& rgb);
    static double minRGB(const RGB& rgb);
};

} // namespace maid
