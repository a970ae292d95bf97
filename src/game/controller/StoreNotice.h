#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace maid {

// What the player is told when a store cannot be used: a notice short enough for two lines of
// the notice box, in words the player can act on; the full error (the file's path, the system's
// message) goes on standard error for whoever looks into it.
class StoreNotice {
public:
    // Why the store named `file` ("the saves file") could not be used, in a few words; for a
    // damaged file that could not be moved aside, also the name of the copy kept of it.
    static std::string reason(const std::exception& error, std::string_view file);
    // Shows `notice` and reports it with `detail` on standard error.
    static void tell(const std::string& notice, std::string_view detail);
    // Tells that the store named `file` could not be used: `failureText` and the reason.
    static void tellFailure(std::string_view failureText, const std::exception& error, std::string_view file);
};

} // namespace maid
