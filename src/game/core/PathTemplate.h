#pragma once

#include <cstdint>
#include <string>

namespace maid {

// The picture path templates held in the string constants, in which "{type}" and "{colour}"
// stand for the path words of a type row and a colour row (hair and outfit pictures).
struct PathTemplate {
    // Rows of the string-constant table.
    static constexpr int32_t HAIR = 0;
    static constexpr int32_t OUTFIT = 1;

    // The template of that row; throws when the data model has no such row.
    static std::string get(int32_t id);
    // The template with every "{type}" and then every "{colour}" replaced.
    static std::string fill(const std::string& pathTemplate, const std::string& type, const std::string& colour);
    // Every occurrence of `from` replaced by `to`, left to right; a replacement is not searched again.
    static std::string replaceAll(std::string text, const std::string& from, const std::string& to);
};

} // namespace maid
