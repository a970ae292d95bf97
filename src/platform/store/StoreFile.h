#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes of store files. Failures throw StoreError naming the file.
namespace pf::store {

// A store file that could not be used, saying which and why, with the system's error number
// (errno) when the system refused, 0 otherwise; callers turn that number into their own words.
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& message, int errorNumber)
        : std::runtime_error(message)
        , m_errorNumber(errorNumber)
    {
    }
    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

// A file that could not be moved aside, and so stays where it is: the failure, with the copy of its
// bytes that was kept beside it before the failure, if one was.
class FileNotMovedAside : public StoreError {
public:
    FileNotMovedAside(const StoreError& failure, std::optional<std::filesystem::path> keptAs)
        : StoreError(failure)
        , m_keptAs(std::move(keptAs))
    {
    }
    const std::optional<std::filesystem::path>& keptAs() const { return m_keptAs; }

private:
    std::optional<std::filesystem::path> m_keptAs;
};

// The file's bytes, or nothing when it does not exist. Throws when it exists but cannot be read,
// and, without waiting on it, when it is no regular file (a FIFO, a socket, a device, a folder).
std::optional<std::string> readStoreFile(const std::filesystem::path& file);

// Makes the folder and those above it that are missing.
void createStoreFolder(const std::filesystem::path& folder);

// Replaces the file so that it holds either its old bytes or all the new ones, whatever
// happens: the bytes go to a temporary file in the same folder, are flushed to the disk,
// and the temporary file is renamed over the old one. Missing folders are created. A file that
// is a symbolic link stays one: the file it leads to is replaced so, from a temporary file in
// that file's folder, which must exist. The new file keeps the permissions, and as far as the
// system lets this process give them the owner and group, of the one it replaces; where there is
// none it gets those of `like`, by default those of a new data file (0666 less the umask). A file
// that is no regular file, or that its permissions keep this process from writing, is not replaced.
void writeStoreFile(const std::filesystem::path& file, std::string_view bytes,
    const std::optional<std::filesystem::path>& like = std::nullopt);

// Removes the temporary files that writes in `folder` left behind when their process ended
// midway (names "<store file>.tmp-XXXXXX", the store file's backups included); nothing else.
// Only safe while no other process writes there. A file that cannot be removed is left.
void removeStaleTemporaryFiles(const std::filesystem::path& folder);

// Moves the file aside to the first free name "<file>.bad", "<file>.bad-2", ... beside it
// and gives that name; an earlier backup is never replaced. For a symbolic link, the file it
// leads to is copied aside as copyAsideStoreFile does, then removed, and the link stays. Every
// failure throws a FileNotMovedAside: the file is left where it is.
std::filesystem::path moveAsideStoreFile(const std::filesystem::path& file);

// Copies the file to the next such free name beside it, leaving the file in place, and gives
// that name; nothing when the file does not exist. A backup (see storeFileBackups) that already
// holds the same bytes is given instead of a new copy, so that a file kept as it is makes one
// backup, not one a run.
std::optional<std::filesystem::path> copyAsideStoreFile(const std::filesystem::path& file);

// The backups beside the file, "<file>.bad" first, then by number: those that keep bytes of their
// own. What stands at a backup's name but is a link, or the file itself under that name, is none.
std::vector<std::filesystem::path> storeFileBackups(const std::filesystem::path& file);

} // namespace pf::store
