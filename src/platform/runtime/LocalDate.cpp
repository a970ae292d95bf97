/*
 * Converts LocalDate to and from fixed-width text and reads the current local time. fromString
 * picks the form from the length alone. Helpers then check separators at fixed offsets and digit
 * runs, throwing on the first mismatch; every error carries the whole original text.
 */
#include "platform/runtime/LocalDate.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace pf::rt {

namespace {

[[noreturn]] void failFormat(std::string_view text)
{
    throw std::runtime_error("Invalid date format : " + std::string(text));
}

// The number of `count` digits at `position`; the text must hold only digits there.
int digitsAt(std::string_view text, size_t position, size_t count, std::string_view whole)
{
    int value = 0;
    // Indices stay inside the text because fromString passes only slices of exactly 10 or 8
    // characters. Any non-digit fails, including a sign or a space.
    for (size_t i = position; i < position + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            failFormat(whole);
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void expectSeparator(std::string_view text, size_t position, char separator, std::string_view whole)
{
    if (text[position] != separator)
        failFormat(whole);
}

// Three numbers joined by `separator`: the first of `firstWidth` digits, the others of two.
std::array<int, 3> readThreeNumbers(std::string_view text, size_t firstWidth, char separator, std::string_view whole)
{
    // Separators sit right after the first number and three characters later: at 4 and 7 for
    // "YYYY-MM-DD", at 2 and 5 for "HH:MM:SS".
    expectSeparator(text, firstWidth, separator, whole);
    expectSeparator(text, firstWidth + 3, separator, whole);
    return { digitsAt(text, 0, firstWidth, whole), digitsAt(text, firstWidth + 1, 2, whole),
        digitsAt(text, firstWidth + 4, 2, whole) };
}

void readDatePart(std::string_view text, LocalDate& date, std::string_view whole)
{
    auto [year, month, day] = readThreeNumbers(text, 4, '-', whole);
    // The day is checked only against 1 to 31, whatever the month.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        failFormat(whole);
    date.year = year;
    date.month = month;
    date.day = day;
}

void readTimePart(std::string_view text, LocalDate& date, std::string_view whole)
{
    auto [hour, minute, second] = readThreeNumbers(text, 2, ':', whole);
    // Seconds up to 60 pass; no lower bounds are needed, since digit runs cannot form a negative
    // number.
    if (hour > 23 || minute > 59 || second > 60)
        failFormat(whole);
    date.hour = hour;
    date.minute = minute;
    date.second = second;
}

} // namespace

LocalDate LocalDate::now()
{
    std::time_t seconds = std::time(nullptr);
    std::tm local {};
    // localtime_r returns null when it cannot convert the time. tm_year counts from 1900 and
    // tm_mon from 0, hence the offsets below.
    if (!localtime_r(&seconds, &local))
        throw std::runtime_error("Cannot read the local time");
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

std::string LocalDate::toString() const
{
    std::array<char, 64> text {};
    // Fields are zero-padded to fixed widths, so values in the usual ranges give the 19 characters
    // that fromString reads back.
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text.data();
}

LocalDate LocalDate::fromString(std::string_view text)
{
    LocalDate date;
    switch (text.size()) {
    // A date, a space at offset 10, then the time from offset 11. In the shorter forms, fields
    // that are not read keep the struct's defaults.
    case 19:
        readDatePart(text.substr(0, 10), date, text);
        expectSeparator(text, 10, ' ', text);
        readTimePart(text.substr(11), date, text);
        break;
    case 10:
        readDatePart(text, date, text);
        break;
    case 8:
        readTimePart(text, date, text);
        break;
    default:
        failFormat(text);
    }
    return date;
}

} // namespace pf::rt
