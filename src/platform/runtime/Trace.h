#pragma once

#include <string_view>

namespace pf::rt {

// Prints "<file name>:<line>: <message>" on standard output; the file's folders are left out.
void trace(std::string_view sourceFile, int line, std::string_view message);

// The same on standard error, for what went wrong.
void traceError(std::string_view sourceFile, int line, std::string_view message);

} // namespace pf::rt

// Traces a message with the position of the call.
#define PF_TRACE(message) ::pf::rt::trace(__FILE__, __LINE__, (message))
#define PF_TRACE_ERROR(message) ::pf::rt::traceError(__FILE__, __LINE__, (message))
