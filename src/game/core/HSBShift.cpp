/*
 * Shifts colours either by two colour-matrix filter passes over a whole picture or by converting
 * each colour to HSL, moving hue, saturation and lightness there, and converting back. The HSL
 * path runs through one helper shared by the single-colour and whole-picture entry points, the
 * latter caching the result for each distinct pixel value.
 */
#include "game/core/HSBShift.h"

#include "game/core/ColorConverter.h"
#include "game/core/ColorMatrix.h"

#include <cmath>
#include <unordered_map>

namespace maid {

namespace {

// The colour with its hue turned by `hueShift` and saturation and lightness moved by the fractions.
int32_t shifted(int32_t color, double hueShift, double saturationShift, double lightnessShift)
{
    HSL hsl = ColorConverter::rgb2hsl(ColorConverter::toRGB(color));
    hsl.h = std::fmod(hsl.h + hueShift, 360);
    hsl.s = HSBShift::constrain(hsl.s + saturationShift, 0, 1);
    hsl.l = HSBShift::constrain(hsl.l + lightnessShift, 0, 1);
    return ColorConverter::toInt(ColorConverter::hsl2rgb(hsl));
}

} // namespace

double HSBShift::constrain(double value, double min, double max)
{
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}

void HSBShift::filterShift(pf::display::BitmapData& bitmap, double h, double s, double b)
{
    ColorMatrix brightness;
    // Brightness gets its own matrix and pass before hue and saturation; b = 150 is applied as 99.
    brightness.adjustBrightness(constrain(b, -99, 99));
    brightness.get_filter().apply(bitmap, bitmap.rect(), { 0, 0 }, bitmap);

    ColorMatrix hueAndSaturation;
    hueAndSaturation.adjustHue(h);
    // For example, s = 127.5 gives saturation 1.5.
    hueAndSaturation.adjustSaturation(constrain(s / 255 + 1, 0, 3));
    hueAndSaturation.get_filter().apply(bitmap, bitmap.rect(), { 0, 0 }, bitmap);
}

void HSBShift::pixelShift(pf::display::BitmapData& bitmap, double h, double s, double l)
{
    // Reduced once here; shifted reduces the sum again, so h = 400 turns hues by 40.
    double hueShift = std::fmod(h, 360);
    // Pictures repeat few colours: each distinct one is converted once.
    std::unordered_map<uint32_t, uint32_t> results;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            uint32_t color = bitmap.getPixel(x, y);
            auto known = results.find(color);
            if (known == results.end())
                known = results.emplace(color, uint32_t(shifted(int32_t(color), hueShift, s / 255, l / 255))).first;
            bitmap.setPixel(x, y, known->second);
        }
    }
}

int32_t HSBShift::shiftPixel(int32_t color, double h, double s, double l) { return shifted(color, h, s, l); }

} // namespace maid
