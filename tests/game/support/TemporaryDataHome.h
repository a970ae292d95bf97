#pragma once

#include "platform/store/SharedObject.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace maid::test {

// A data folder of the test's own: XDG_DATA_HOME points at a new temporary folder for the
// object's lifetime, and the stores are named as the game names them. The stores' folder is
// claimed, as the program does at start, unless the test starts the program itself.
class TemporaryDataHome {
public:
    enum class Claim { FOLDER, NONE };

    explicit TemporaryDataHome(Claim claim = Claim::FOLDER)
    {
        char pattern[] = "/tmp/quenmoor-saves-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("Cannot make a temporary data folder");
        m_root = pattern;
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_oldDataHome = old;
        setenv("XDG_DATA_HOME", pattern, 1);
        pf::store::SharedObject::setApplication("vorrelt games", "Quenmoor");
        if (claim == Claim::FOLDER)
            m_claim = pf::store::SharedObject::claimFolder();
    }
    ~TemporaryDataHome()
    {
        m_claim.reset();
        if (m_oldDataHome)
            setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path folder() const { return m_root / "vorrelt games" / "Quenmoor"; }

private:
    std::filesystem::path m_root;
    std::optional<std::string> m_oldDataHome;
    std::shared_ptr<pf::store::FolderLock> m_claim;
};

} // namespace maid::test
