#pragma once

#include <filesystem>
#include <memory>

namespace pf::store {

// Keeps other processes off a folder while it lives: an advisory lock on the folder itself,
// taken through a descriptor of the folder opened for reading. It needs no lock file, so it
// holds on a read-only folder and whatever lies in the folder; the system lets go of it when
// the process ends, however it ends, so a crash leaves no stale lock behind.
class FolderLock {
public:
    // Takes the lock of `folder`, making the folder when missing. Nothing when another process,
    // or another lock of this one, holds it; throws a StoreError when the folder cannot be made,
    // opened or locked.
    static std::unique_ptr<FolderLock> tryTake(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

    // Whether the folder its path names now is the one it holds (the same device and inode): not
    // so once that folder was moved or removed, or a link on the path leads elsewhere.
    bool holdsItsPath() const;
    // Takes the lock of the folder its path names now, making the folder when missing, and lets go
    // of the one it held. False, still holding that one, when another process, or another lock of
    // this one, holds it; throws as tryTake does.
    bool moveToItsPath();

private:
    struct Taking {
        explicit Taking() = default;
    };

public:
    FolderLock(Taking, std::filesystem::path folder, int descriptor); // through tryTake only

private:
    std::filesystem::path m_folder;
    int m_descriptor;
};

} // namespace pf::store
