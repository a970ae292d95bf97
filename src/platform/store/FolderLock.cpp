#include "platform/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace pf::store {

namespace fs = std::filesystem;

std::unique_ptr<FolderLock> FolderLock::tryTake(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error("Could not create the folder " + folder.string() + ": " + error.message());
    // Reading a folder needs only its read right, and flock needs no write access at all.
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("Could not open the folder " + folder.string() + ": " + std::strerror(errno));
    int result;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return std::make_unique<FolderLock>(Taking {}, folder, descriptor);
    int lockError = errno;
    ::close(descriptor);
    if (lockError == EWOULDBLOCK)
        return nullptr;
    throw std::runtime_error("Could not lock the folder " + folder.string() + ": " + std::strerror(lockError));
}

FolderLock::FolderLock(Taking, fs::path folder, int descriptor)
    : m_folder(std::move(folder))
    , m_descriptor(descriptor)
{
}

// Closing the folder's descriptor lets go of the lock.
FolderLock::~FolderLock() { ::close(m_descriptor); }

} // namespace pf::store
