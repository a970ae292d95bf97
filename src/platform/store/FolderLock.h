#pragma once

#include <filesystem>
#include <memory>

namespace pf::store {

// Keeps other processes off a folder while it lives: an advisory lock on a lock file in the
// folder. The system lets go of it when the process ends, however it ends, so a crash leaves
// no stale lock behind.
class FolderLock {
public:
    // Takes the lock of `folder`, making the folder and its lock file when missing; a lock file
    // that may only be read is locked all the same. Nothing when another process holds it;
    // throws when the lock file cannot be made, opened or locked.
    static std::unique_ptr<FolderLock> tryTake(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    struct Taking {
        explicit Taking() = default;
    };

public:
    FolderLock(Taking, int descriptor); // through tryTake only

private:
    int m_descriptor;
};

} // namespace pf::store
