#pragma once

#include "platform/display/ColorMatrixFilter.h"
#include "platform/runtime/Object.h"

#include <array>
#include <optional>
#include <vector>

namespace maid {

// A 4 x 5 colour matrix (rows red, green, blue, alpha; each the weights of the input red,
// green, blue and alpha, then an offset on the 0-255 scale) with the common colour
// adjustments. Each adjustment is composed after everything composed before it.
class ColorMatrix : public pf::rt::Object {
public:
    static constexpr double r_lum = 0.212671;
    static constexpr double g_lum = 0.71516;
    static constexpr double b_lum = 0.072169;
    static const std::vector<double> IDENTITY;

    ColorMatrix() { reset(); }
    ColorMatrix(const ColorMatrix& source) = default;
    // A copy of the entries; a shorter array reads as zeros where it ends.
    explicit ColorMatrix(std::vector<double> source)
        : matrix(std::move(source))
    {
    }

    pf::display::ColorMatrixFilter get_filter() const;

    // Composes `mat` after the current matrix.
    void concat(const std::vector<double>& mat);
    // Moves every entry towards the other matrix's by `amount` (0 keeps, 1 copies).
    void blend(const ColorMatrix& mat, double amount);
    // Each output channel averages the input channels of its mask: 1 red, 2 green, 4 blue, 8 alpha.
    void setChannels(int r, int g, int b, int a);
    void randomize(double amount = 1);
    void threshold(double t);
    void invert();
    void desaturate();
    void setAlpha(double alpha);
    void colorize(int rgb, double amount = 1);
    void adjustHue(double degrees);
    void adjustBrightness(double r, std::optional<double> g = std::nullopt, std::optional<double> b = std::nullopt);
    void adjustContrast(double r, std::optional<double> g = std::nullopt, std::optional<double> b = std::nullopt);
    void adjustSaturation(double s);
    ColorMatrix clone() const { return ColorMatrix(matrix); }
    void reset() { matrix = IDENTITY; }

    std::vector<double> matrix;

private:
    static double entry(const std::vector<double>& entries, size_t index)
    {
        return index < entries.size() ? entries[index] : 0.0;
    }
};

} // namespace maid
