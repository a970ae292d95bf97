/*
 * Converts 32-bit integers, doubles and booleans to text and parses text back. Each parse stops at
 * the first character that does not fit rather than failing. Integer parsing accumulates in
 * unsigned arithmetic, and float parsing hands only a checked decimal prefix to strtod. The
 * double-to-int conversions clamp first, so NaN and out-of-range values get defined results.
 */
#include "platform/runtime/ValueText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace pf::rt {

std::string formatInt(int32_t value) { return std::to_string(value); }

std::string formatFloat(double value)
{
    char buffer[32];
    // Ten significant digits, switching to exponent form for extreme magnitudes: 0.1 gives "0.1"
    // and 1e20 gives "1e+20"; every result fits the 32-byte buffer.
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string formatBool(bool value) { return value ? "true" : "false"; }

namespace {

int digitValue(char c, int base)
{
    // -1 marks a character that is no digit of the base; letters count only in base 16.
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::optional<int32_t> parseInt(std::string_view text)
{
    size_t position = 0;
    int base = 10;
    bool negative = false;
    // Hex needs the prefix at the very start, so "0x1F" gives 31 while " 0x1F" reads as decimal,
    // stops at the "x" and gives 0.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        position = 2;
    } else {
        while (position < text.size() && isBlank(text[position]))
            ++position;
        if (position < text.size() && (text[position] == '-' || text[position] == '+'))
            negative = text[position++] == '-';
    }
    uint32_t value = 0; // unsigned, so long inputs wrap instead of overflowing
    bool anyDigit = false;
    for (; position < text.size(); ++position) {
        int digit = digitValue(text[position], base);
        if (digit < 0)
            break;
        // "4294967297" keeps only the low 32 bits and gives 1.
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    if (negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

double parseFloat(std::string_view text)
{
    // Scan the decimal prefix by hand: strtod would also accept "inf", "nan" and hex forms.
    auto isDigit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    size_t position = 0;
    while (position < text.size() && isBlank(text[position]))
        ++position;
    size_t numberStart = position;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        ++position;
    bool anyDigit = false;
    // The mantissa needs a digit on one side of the point: "." gives NaN, while ".5" and "5." are
    // read.
    for (; isDigit(position); ++position)
        anyDigit = true;
    if (position < text.size() && text[position] == '.')
        for (++position; isDigit(position); ++position)
            anyDigit = true;
    if (!anyDigit)
        return std::numeric_limits<double>::quiet_NaN();
    size_t mantissaEnd = position;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        size_t exponent = position + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // An exponent counts only with a digit, so "1e" and "1e+" give 1 and "2e3x" gives 2000.
        if (isDigit(exponent)) {
            while (isDigit(exponent))
                ++exponent;
            mantissaEnd = exponent;
        }
    }
    // Copied into a std::string because strtod needs terminated text; an exponent such as "1e999"
    // still gives infinity from strtod.
    return std::strtod(std::string(text.substr(numberStart, mantissaEnd - numberStart)).c_str(), nullptr);
}

int32_t truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Comparing as doubles before the cast avoids an out-of-range conversion: 3e9 gives 2147483647
    // and -2.7 truncates to -2.
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// Halves round upward: 2.5 gives 3 and -2.5 gives floor(-2.0) = -2.
int32_t roundToInt(double value) { return truncToInt(std::floor(value + 0.5)); }

} // namespace pf::rt
