/*
 * Recolours a canvas in place, pixel by pixel, through HSL. A pixel changes only if its chroma is
 * at least 0.14 and its hue lies within 40 degrees of the base's hue. It then takes the target's
 * hue, has its saturation scaled by the target-to-base ratio, and has its lightness remapped so
 * the base's lightness lands on the target's. Pixels are read as premultiplied 32-bit words, then
 * unpremultiplied, moved, converted back and premultiplied again, with alpha kept.
 */
#include "Recolour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

struct Hsl {
    double h { 0 }; // degrees
    double s { 0 };
    double l { 0 };
};

Hsl toHsl(double r, double g, double b)
{
    double high = std::max({ r, g, b }), low = std::min({ r, g, b });
    Hsl out;
    out.l = (high + low) / 2;
    double range = high - low;
    // A colour with no spread between channels is grey, so hue and saturation stay 0.
    if (range <= 1e-9)
        return out;
    out.s = out.l > 0.5 ? range / (2 - high - low) : range / (high + low);
    if (high == r)
        out.h = 60 * std::fmod((g - b) / range + 6, 6);
    else if (high == g)
        out.h = 60 * ((b - r) / range + 2);
    else
        out.h = 60 * ((r - g) / range + 4);
    return out;
}

Colour fromHsl(Hsl c)
{
    double chroma = (1 - std::fabs(2 * c.l - 1)) * c.s;
    double hue = c.h / 60;
    double x = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1));
    double r = 0, g = 0, b = 0;
    // Hue 360 gives sector 6, and 6 % 6 folds it back to red's sector 0.
    switch (static_cast<int>(hue) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    double m = c.l - chroma / 2;
    return { r + m, g + m, b + m };
}

double hueDistance(double a, double b)
{
    double d = std::fabs(a - b);
    // Takes the shorter way round the circle: 350 and 10 are 20 degrees apart, not 340.
    return std::min(d, 360 - d);
}

// Lightness moved from the base's scale onto the target's, so shadows and shines keep their place.
double mapLightness(double l, double base, double target)
{
    // Piecewise-linear. With base 0.5 and target 0.3, l 0.25 becomes 0.15 and l 0.75 becomes 0.3 +
    // 0.7 * 0.25 / 0.5 = 0.65.
    if (l <= base)
        return base > 0 ? target * l / base : target;
    return base < 1 ? target + (1 - target) * (l - base) / (1 - base) : target;
}

} // namespace

void recolour(const Canvas& canvas, Colour base, Colour target)
{
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    Hsl from = toHsl(base.r, base.g, base.b);
    Hsl to = toHsl(target.r, target.g, target.b);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            uint32_t pixel = row[x];
            double alpha = (pixel >> 24) / 255.0;
            if (alpha <= 0)
                continue;
            // Dividing by alpha undoes premultiplication, and the min clamps rounding overshoot
            // above 1.
            double r = ((pixel >> 16) & 0xFF) / 255.0 / alpha, g = ((pixel >> 8) & 0xFF) / 255.0 / alpha,
                   b = (pixel & 0xFF) / 255.0 / alpha;
            r = std::min(r, 1.0), g = std::min(g, 1.0), b = std::min(b, 1.0);
            double chroma = std::max({ r, g, b }) - std::min({ r, g, b });
            Hsl c = toHsl(r, g, b);
            // Greys, creams and whites carry little colour and stay as drawn.
            if (chroma < 0.14 || hueDistance(c.h, from.h) > 40)
                continue;
            // The 1e-6 floor keeps a grey base from dividing by zero.
            Hsl moved { to.h, std::clamp(to.s * c.s / std::max(from.s, 1e-6), 0.0, 1.0),
                mapLightness(c.l, from.l, to.l) };
            Colour out = fromHsl(moved);
            auto channel = [alpha](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255));
            };
            row[x] = (pixel & 0xFF000000u) | (channel(out.r) << 16) | (channel(out.g) << 8) | channel(out.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

} // namespace assetgen
