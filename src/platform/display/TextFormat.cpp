/*
 * Maps the four alignment names to TextFormatAlign values. Matching is exact and case-sensitive,
 * and any other name throws with that name quoted in the message.
 */
#include "platform/display/TextFormat.h"

#include <stdexcept>
#include <string>

namespace pf::display {

TextFormatAlign textFormatAlignFromName(std::string_view name)
{
    if (name == "left")
        return TextFormatAlign::Left;
    if (name == "center")
        return TextFormatAlign::Center;
    if (name == "right")
        return TextFormatAlign::Right;
    if (name == "justify")
        return TextFormatAlign::Justify;
    throw std::runtime_error("Unknown text alignment \"" + std::string(name) + "\".");
}

} // namespace pf::display
