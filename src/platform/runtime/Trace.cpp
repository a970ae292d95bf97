/*
 * Writes trace lines of the form "file:line: message" to standard output or standard error through
 * one shared printer.
 */
#include "platform/runtime/Trace.h"

#include <iostream>

namespace pf::rt {

namespace {

void printTrace(std::ostream& out, std::string_view sourceFile, int line, std::string_view message)
{
    // Only "/" counts as a separator, so "src/app/Main.cpp" prints as "Main.cpp" and a name
    // without one prints whole.
    auto slash = sourceFile.find_last_of('/');
    if (slash != std::string_view::npos)
        sourceFile.remove_prefix(slash + 1);
    // std::endl flushes, so each line is written out as soon as it is traced.
    out << sourceFile << ':' << line << ": " << message << std::endl;
}

} // namespace

void trace(std::string_view sourceFile, int line, std::string_view message)
{
    printTrace(std::cout, sourceFile, line, message);
}

void traceError(std::string_view sourceFile, int line, std::string_view message)
{
    printTrace(std::cerr, sourceFile, line, message);
}

} // namespace pf::rt
