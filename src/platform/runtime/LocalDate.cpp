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

void readDatePart(std::string_view text, LocalDate& date, std::string_view whole)
{
    date.year = digitsAt(text, 0, 4, whole);
    expectSeparator(text, 4, '-', whole);
    date.month = digitsAt(text, 5, 2, whole);
    expectSeparator(text, 7, '-', whole);
    date.day = digitsAt(text, 8, 2, whole);
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        failFormat(whole);
}

void readTimePart(std::string_view text, LocalDate& date, std::string_view whole)
{
    date.hour = digitsAt(text, 0, 2, whole);
    expectSeparator(text, 2, ':', whole);
    date.minute = digitsAt(text, 3, 2, whole);
    expectSeparator(text, 5, ':', whole);
    date.second = digitsAt(text, 6, 2, whole);
    if (date.hour > 23 || date.minute > 59 || date.second > 60)
        failFormat(whole);
}

} // namespace

LocalDate LocalDate::now()
{
    std::time_t seconds = std::time(nullptr);
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        throw std::runtime_error("Cannot read the local time");
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

std::string LocalDate::toString() const
{
    std::array<char, 64> text {};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text.data();
}

LocalDate LocalDate::fromString(std::string_view text)
{
    LocalDate date;
    switch (text.size()) {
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
