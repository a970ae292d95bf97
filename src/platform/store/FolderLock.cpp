#include "platform/store/FolderLock.h"

#include "platform/store/StoreFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf::store {

namespace fs = std::filesystem;

namespace {

// A locked descriptor of the folder, made when missing; -1 when another lock holds it.
int lockedDescriptor(const fs::path& folder)
{
    createStoreFolder(folder);
    // Reading a folder needs only its read right, and flock needs no write access at all.
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw StoreError("Could not open the folder " + folder.string() + ": " + std::strerror(errno), errno);
    int result;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return descriptor;
    int lockError = errno;
    ::close(descriptor);
    if (lockError == EWOULDBLOCK)
        return -1;
    throw StoreError("Could not lock the folder " + folder.string() + ": " + std::strerror(lockError), lockError);
}

} // namespace

std::unique_ptr<FolderLock> FolderLock::tryTake(const fs::path& folder)
{
    int descriptor = lockedDescriptor(folder);
    if (descriptor < 0)
        return nullptr;
    return std::make_unique<FolderLock>(Taking {}, folder, descriptor);
}

bool FolderLock::holdsItsPath() const
{
    struct stat named;
    struct stat held;
    return ::stat(m_folder.c_str(), &named) == 0 && ::fstat(m_descriptor, &held) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

bool FolderLock::moveToItsPath()
{
    int descriptor = lockedDescriptor(m_folder);
    if (descriptor < 0)
        return false;
    ::close(m_descriptor);
    m_descriptor = descriptor;
    return true;
}

FolderLock::FolderLock(Taking, fs::path folder, int descriptor)
    : m_folder(std::move(folder))
    , m_descriptor(descriptor)
{
}

// Closing the folder's descriptor lets go of the lock.
FolderLock::~FolderLock() { ::close(m_descriptor); }

} // namespace pf::store
