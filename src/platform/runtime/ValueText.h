#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one place where numbers become text and text becomes numbers.
namespace pf::rt {

std::string formatInt(int32_t value); // "%d"
std::string formatFloat(double value); // "%.10g"
std::string formatBool(bool value); // "true" / "false"

// Hexadecimal after "0x"/"0X", otherwise decimal with leading blanks and a sign;
// stops at the first character that does not fit. No value when no digit was read.
// Values beyond 32 bits wrap as the original's 32-bit arithmetic did.
std::optional<int32_t> parseInt(std::string_view text);

// The longest leading part that forms a decimal number; NaN when nothing was read.
double parseFloat(std::string_view text);

// Truncation toward zero. NaN gives 0 and values beyond the 32-bit range saturate,
// so no conversion can reach undefined behaviour.
int32_t truncToInt(double value);

// floor(x + 0.5), then as truncToInt.
int32_t roundToInt(double value);

} // namespace pf::rt
