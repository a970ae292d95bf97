#include "platform/store/PreferencePath.h"

#include <cstdlib>
#include <stdexcept>

namespace pf::store {

namespace {

std::filesystem::path dataHome()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("Cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");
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
