#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Facts shared by the writer and the reader of the serialised text format.
namespace pf::serial {

// Deepest nesting of values written or read: the reader refuses deeper texts, so the
// writer refuses to write them rather than produce a file that cannot be read back.
inline constexpr int maxNesting = 64;

// A text that cannot be read as a serialised value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps A-Z, a-z, 0-9, "-", "_" and "."; every other byte becomes "%" and two upper-case hex digits.
std::string escapeText(std::string_view text);

// "%" and two hex digits of either case become that byte (a non-hex digit counts as 0,
// a missing one too), "+" becomes a space, a final "%" is dropped, other bytes stay.
std::string unescapeText(std::string_view escaped);

} // namespace pf::serial
