#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace pf::rt {

// A local date and time to the whole second.
struct LocalDate {
    int year { 1970 };
    int month { 1 }; // 1 to 12
    int day { 1 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };

    static LocalDate now();

    // "%Y-%m-%d %H:%M:%S": 19 characters.
    std::string toString() const;

    // Reads the form toString writes, the date alone ("%Y-%m-%d", at midnight) or the time
    // alone ("%H:%M:%S", on 1970-01-01). Anything else throws "Invalid date format : " and the text.
    static LocalDate fromString(std::string_view text);

    auto operator<=>(const LocalDate&) const = default;
};

} // namespace pf::rt
