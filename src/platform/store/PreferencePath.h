#pragma once

#include <filesystem>
#include <string_view>

namespace pf::store {

// The per-user data folder of an application, where SDL's preference path puts it on Linux:
// $XDG_DATA_HOME (or, when that is unset, empty or relative, $HOME/.local/share), then the
// company (left out when empty), then the application. Throws when neither gives a folder.
std::filesystem::path preferencePath(std::string_view company, std::string_view application);

} // namespace pf::store
