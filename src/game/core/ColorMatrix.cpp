/*
 * Builds a colour transform as a 4 by 5 matrix of 20 entries held in matrix. Its rows are output
 * red, green, blue and alpha, each with weights for the four input channels, then an offset. Each
 * adjustment builds such rows, and concat composes them after the transform already held, so
 * adjustments take effect in the order they are called. blend mixes entry by entry with another
 * matrix. get_filter hands the 20 entries to the display's ColorMatrixFilter.
 */
#include "game/core/ColorMatrix.h"

#include "platform/runtime/Random.h"

#include <cmath>
#include <numbers>

namespace maid {

namespace {

// One row of an adjustment matrix: the red, green, blue and alpha weights, then the offset.
using Row = std::array<double, 5>;

constexpr Row PLAIN_ALPHA { 0, 0, 0, 1, 0 };

// Flattens the rows one after another into 20 entries; the default alpha row passes alpha through.
std::vector<double> rows(const Row& red, const Row& green, const Row& blue, const Row& alpha = PLAIN_ALPHA)
{
    std::vector<double> entries;
    entries.reserve(20);
    for (const Row* row : { &red, &green, &blue, &alpha })
        entries.insert(entries.end(), row->begin(), row->end());
    return entries;
}

// The row averaging the input channels whose bits are set in the mask.
Row channelRow(int mask)
{
    Row row {};
    int count = 0;
    for (int bit = 0; bit < 4; ++bit)
        count += (mask >> bit) & 1;
    for (int bit = 0; bit < 4; ++bit)
        if ((mask >> bit) & 1)
            row[size_t(bit)] = 1.0 / count;
    return row;
}

// A first draw minus a second, in that order.
double randomDifference()
{
    // Both draws are taken into locals because the order in which the two operands of a
    // subtraction are evaluated is unspecified.
    double first = pf::rt::random();
    double second = pf::rt::random();
    return first - second;
}

} // namespace

const std::vector<double> ColorMatrix::IDENTITY { 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0 };

pf::display::ColorMatrixFilter ColorMatrix::get_filter() const
{
    std::array<double, 20> entries {};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = entry(matrix, i);
    return pf::display::ColorMatrixFilter(entries);
}

void ColorMatrix::concat(const std::vector<double>& mat)
{
    std::vector<double> result(20);
    for (size_t i = 0; i < 20; i += 5) {
        for (size_t x = 0; x < 5; ++x) {
            // The new matrix is applied to the output of the one held: result = mat × matrix, with
            // mat's own offset added in column 4. Example: invert then adjustBrightness(20) maps
            // 100 to 155 + 20 = 175.
            result[i + x] = entry(mat, i) * entry(matrix, x) + entry(mat, i + 1) * entry(matrix, x + 5)
                + entry(mat, i + 2) * entry(matrix, x + 10) + entry(mat, i + 3) * entry(matrix, x + 15)
                + (x == 4 ? entry(mat, i + 4) : 0.0);
        }
    }
    matrix = std::move(result);
}

void ColorMatrix::blend(const ColorMatrix& mat, double amount)
{
    // A matrix shorter than 20 entries is padded with zeros first. amount 0 keeps this matrix, 1
    // takes the other's, and 0.25 gives 0.75 of each own entry plus 0.25 of the other's.
    if (matrix.size() < 20)
        matrix.resize(20, 0.0);
    for (size_t i = 0; i < 20; ++i)
        matrix[i] = matrix[i] * (1 - amount) + entry(mat.matrix, i) * amount;
}

void ColorMatrix::setChannels(int r, int g, int b, int a)
{
    concat(rows(channelRow(r), channelRow(g), channelRow(b), channelRow(a)));
}

void ColorMatrix::randomize(double amount)
{
    double inv = 1 - amount;
    // Twelve fresh differences, drawn row by row: red, green and blue weights, then the offset.
    auto randomRow = [amount, inv](size_t own) {
        Row row {};
        for (size_t column = 0; column < 3; ++column)
            row[column] = (column == own ? inv : 0.0) + amount * randomDifference();
        row[4] = amount * 255 * randomDifference();
        return row;
    };
    Row red = randomRow(0);
    Row green = randomRow(1);
    Row blue = randomRow(2);
    concat(rows(red, green, blue));
}

void ColorMatrix::threshold(double t)
{
    // Each colour becomes 256 × (weighted sum − t): a pixel whose sum is t gives 0, and one whose
    // sum is t + 1 gives 256.
    Row row { 256 * r_lum, 256 * g_lum, 256 * b_lum, 0, -256 * t };
    concat(rows(row, row, row));
}

void ColorMatrix::invert() { concat(rows({ -1, 0, 0, 0, 255 }, { 0, -1, 0, 0, 255 }, { 0, 0, -1, 0, 255 })); }

void ColorMatrix::desaturate()
{
    Row row { r_lum, g_lum, b_lum, 0, 0 };
    concat(rows(row, row, row));
}

void ColorMatrix::setAlpha(double alpha)
{
    concat(rows({ 1, 0, 0, 0, 0 }, { 0, 1, 0, 0, 0 }, { 0, 0, 1, 0, 0 }, { 0, 0, 0, alpha, 0 }));
}

void ColorMatrix::colorize(int rgb, double amount)
{
    double r = ((rgb >> 16) & 0xFF) / 255.0;
    double g = ((rgb >> 8) & 0xFF) / 255.0;
    double b = (rgb & 0xFF) / 255.0;
    double inv = 1 - amount;
    // amount 0 gives the identity; at 1, each channel is that tint channel times the weighted sum
    // of the input.
    concat(rows({ inv + amount * r * r_lum, amount * r * g_lum, amount * r * b_lum, 0, 0 },
        { amount * g * r_lum, inv + amount * g * g_lum, amount * g * b_lum, 0, 0 },
        { amount * b * r_lum, amount * b * g_lum, inv + amount * b * b_lum, 0, 0 }));
}

void ColorMatrix::adjustHue(double degrees)
{
    // At 0 degrees c is 1 and s is 0, and each row reduces to an identity row, e.g. 0.213 + 0.787
    // = 1.
    double a = degrees * (std::numbers::pi / 180);
    double c = std::cos(a);
    double s = std::sin(a);
    concat(rows(
        { (0.213 + 0.787 * c) - 0.213 * s, (0.715 - 0.715 * c) - 0.715 * s, (0.072 - 0.072 * c) + 0.928 * s, 0, 0 },
        { (0.213 - 0.213 * c) + 0.143 * s, (0.715 + (1 - 0.715) * c) + 0.140 * s, (0.072 - 0.072 * c) - 0.283 * s, 0,
            0 },
        { (0.213 - 0.213 * c) - 0.787 * s, (0.715 - 0.715 * c) + 0.715 * s, (0.072 + 0.928 * c) + 0.072 * s, 0, 0 }));
}

void ColorMatrix::adjustBrightness(double r, std::optional<double> g, std::optional<double> b)
{
    concat(rows({ 1, 0, 0, 0, r }, { 0, 1, 0, 0, g.value_or(r) }, { 0, 0, 1, 0, b.value_or(r) }));
}

void ColorMatrix::adjustContrast(double r, std::optional<double> g, std::optional<double> b)
{
    double kr = r + 1;
    double kg = g.value_or(r) + 1;
    double kb = b.value_or(r) + 1;
    // Each channel is scaled about 128 with k = r + 1, so r = 0.5 maps 200 to 128 + 1.5 × 72 = 236
    // and leaves 128 at 128.
    concat(rows({ kr, 0, 0, 0, (1 - kr) * 128 }, { 0, kg, 0, 0, (1 - kg) * 128 }, { 0, 0, kb, 0, (1 - kb) * 128 }));
}

void ColorMatrix::adjustSaturation(double s)
{
    // s = 1 gives the identity, and s = 0 gives the same rows as desaturate.
    double inv = 1 - s;
    concat(rows({ r_lum * inv + s, g_lum * inv, b_lum * inv, 0, 0 },
        { r_lum * inv, g_lum * inv + s, b_lum * inv, 0, 0 }, { r_lum * inv, g_lum * inv, b_lum * inv + s, 0, 0 }));
}

} // namespace maid
