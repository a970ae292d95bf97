#include "platform/store/PreferencePath.h"

#include <cstdlib>
#include <stdexcept>

namespace pf::store {

namespace {

std::filesystem::path dataHome()
{
    // A relative XDG_DATA_HOME is invalid by the XDG convention: followed, the saves would
    // depend on the folder the game was started from.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error(
            "Cannot find the user's data folder: HOME is not set and XDG_DATA_HOME is not an absolute path");
    return std::filesystem::path(home) / ".local" / "share";
}

} // namespace

std::filesystem::path preferencePath(std::string_view company, std::string_view application)
{
    std::filesystem::path folder = dataHome();
    if (!company.empty())
        folder /= company;
    return folder / application;
}

} // namespace pf::store
