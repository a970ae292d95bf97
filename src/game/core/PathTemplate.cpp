/*
 * Reads picture path templates from the string-constant rows of the data model and fills in their
 * placeholders by plain text replacement.
 */
#include "game/core/PathTemplate.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"

#include <stdexcept>

namespace maid {

std::string PathTemplate::get(int32_t id)
{
    auto row = Main::dataModel().STRING_CONSTANT->getRowCast(id);
    if (!row)
        throw std::runtime_error("There is no picture path template " + std::to_string(id));
    return row->value;
}

std::string PathTemplate::fill(const std::string& pathTemplate, const std::string& type, const std::string& colour)
{
    return replaceAll(replaceAll(pathTemplate, "{type}", type), "{colour}", colour);
}

std::string PathTemplate::replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // An empty pattern would match at every position.
    if (from.empty())
        return text;
    // Searching resumes past the inserted text: replacing "a" by "aa" in "aa" gives "aaaa" and
    // ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace maid
