#include "platform/runtime/Trace.h"

#include <iostream>

namespace pf::rt {

void trace(std::string_view sourceFile, int line, std::string_view message)
{
    auto slash = sourceFile.find_last_of('/');
    if (slash != std::string_view::npos)
        sourceFile.remove_prefix(slash + 1);
    std::cout << sourceFile << ':' << line << ": " << message << std::endl;
}

} // namespace pf::rt
