#include "platform/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace pf::store {

namespace fs = std::filesystem;

namespace {

constexpr const char* LOCK_FILE_NAME = "lock";

} // namespace

std::unique_ptr<FolderLock> FolderLock::tryTake(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error("Could not create the folder " + folder.string() + ": " + error.message());
    fs::path file = folder / LOCK_FILE_NAME;
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int openError = errno;
    // flock needs no write access: a lock file left read-only (another user's, a copied folder)
    // still keeps a second copy out.
    if (descriptor < 0 && (openError == EACCES || openError == EROFS))
        descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("Could not open the lock file " + file.string() + ": " + std::strerror(openError));
    int result;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return std::make_unique<FolderLock>(Taking {}, descriptor);
    int lockError = errno;
    ::close(descriptor);
    if (lockError == EWOULDBLOCK)
        return nullptr;
    throw std::runtime_error("Could not lock " + file.string() + ": " + std::strerror(lockError));
}

FolderLock::FolderLock(Taking, int descriptor)
    : m_descriptor(descriptor)
{
}

// Closing the file lets go of the lock; the file itself stays, as removing it could race with
// a process that has just opened it.
FolderLock::~FolderLock() { ::close(m_descriptor); }

} // namespace pf::store
