/*
 * Converts between packed 0xRRGGBB integers, RGB fractions and the HSL and HSV models; both
 * hue-based models share one hue formula.
 */
#include "game/core/ColorConverter.h"

#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <cmath>

namespace maid {

namespace {

// The hue of a colour that is not grey: from the first channel found to be the largest.
double hueOf(const RGB& rgb, double max, double sub)
{
    // Ties go to the earlier channel: when red and green are both largest, the red formula is
    // used. Example {1, 0, 0.5}: (0 - 0.5) * 60 + 360 = 330, and fmod folds 360 and above back
    // under 360.
    if (rgb.r == max)
        return std::fmod((rgb.g - rgb.b) * 60 / sub + 360, 360);
    if (rgb.g == max)
        return (rgb.b - rgb.r) * 60 / sub + 120;
    if (rgb.b == max)
        return (rgb.r - rgb.g) * 60 / sub + 240;
    return 0;
}

double hslChannel(double t, double p, double q)
{
    // t is wrapped once into 0 to 1, then follows the rising, high, falling and low pieces of the
    // hue circle.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 0.16666666666666666)
        return p + t * ((q - p) * 6);
    if (t < 0.5)
        return q;
    if (t < 0.6666666666666666)
        return p + (0.6666666666666666 - t) * ((q - p) * 6);
    return p;
}

// A channel as its byte, which may lie outside 0-255 and then spills into its neighbours.
uint32_t channelBits(double x) { return uint32_t(pf::rt::roundToInt(x * 255)); }

} // namespace

RGB ColorConverter::toRGB(int32_t color)
{
    // The top byte is ignored. Example: 0xFF8000 gives {1, 128/255, 0}.
    return { ((color >> 16) & 255) / 255.0, ((color >> 8) & 255) / 255.0, (color & 255) / 255.0 };
}

int32_t ColorConverter::toInt(const RGB& rgb)
{
    return int32_t(channelBits(rgb.r) << 16 | channelBits(rgb.g) << 8 | channelBits(rgb.b));
}

double ColorConverter::maxRGB(const RGB& rgb) { return std::max(rgb.r, std::max(rgb.g, rgb.b)); }

double ColorConverter::minRGB(const RGB& rgb) { return std::min(rgb.r, std::min(rgb.g, rgb.b)); }

HSL ColorConverter::rgb2hsl(const RGB& rgb)
{
    double max = maxRGB(rgb);
    double min = minRGB(rgb);
    double add = max + min;
    if (max == min)
        return { 0, 0, add * 0.5 };
    double sub = max - min;
    double l = add * 0.5;
    // Example {1, 0.5, 0}: max 1, min 0, l 0.5, s 1 / 1 = 1, and hue (0.5 - 0) * 60 = 30. hsl2rgb
    // turns {30, 1, 0.5} back into {1, 0.5, 0}.
    return { hueOf(rgb, max, sub), l <= 0.5 ? sub / add : sub / (2 - add), l };
}

RGB ColorConverter::hsl2rgb(const HSL& hsl)
{
    double q = hsl.l < 0.5 ? hsl.l * (1 + hsl.s) : (hsl.l + hsl.s) - hsl.l * hsl.s;
    double p = (hsl.l + hsl.l) - q;
    double hk = std::fmod(hsl.h, 360) / 360;
    return { hslChannel(hk + 0.3333333333333333, p, q), hslChannel(hk, p, q),
        hslChannel(hk - 0.3333333333333333, p, q) };
}

HSV ColorConverter::rgb2hsv(const RGB& rgb)
{
    double max = maxRGB(rgb);
    double min = minRGB(rgb);
    double h = max == min ? 0 : hueOf(rgb, max, max - min);
    return { h, max == 0 ? 0 : 1 - min / max, max };
}

RGB ColorConverter::hsv2rgb(const HSV& hsv)
{
    double hh = std::fmod(hsv.h, 360) / 60;
    // fmod keeps the sign, so a hue of -30 gives -0.5, then 5.5, the last sector: {v, p, q} = {1,
    // 0, 0.5} at full s and v.
    if (hh < 0)
        hh += 6;
    // A NaN or infinite hue makes fmod non-finite, and the result is black.
    if (!std::isfinite(hh))
        return {};
    double whole = std::floor(hh);
    double f = hh - whole;
    double v = hsv.v;
    double p = (1 - hsv.s) * v;
    double q = (1 - f * hsv.s) * v;
    double t = (1 - (1 - f) * hsv.s) * v;
    switch (int(whole) % 6) {
    case 0:
        return { v, t, p };
    case 1:
        return { q, v, p };
    case 2:
        return { p, v, t };
    case 3:
        return { p, q, v };
    case 4:
        return { t, p, v };
    default:
        return { v, p, q };
    }
}

} // namespace maid
