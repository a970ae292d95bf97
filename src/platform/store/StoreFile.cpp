#include "platform/store/StoreFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pf::store {

namespace fs = std::filesystem;

namespace {

// mkostemp fills the six X with letters and digits.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp-XXXXXX";

// Linux follows at most 40 links in one path.
constexpr int MAX_LINKS_FOLLOWED = 40;

[[noreturn]] void fail(const std::string& what, const std::string& file, int error)
{
    throw StoreError(what + " " + file + ": " + std::strerror(error), error);
}

[[noreturn]] void fail(const std::string& what, const fs::path& file, int error) { fail(what, file.string(), error); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    // Closes now, so that a failure to close is seen; gives errno or 0.
    int close()
    {
        int result = ::close(m_descriptor);
        m_descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

void writeAll(int descriptor, std::string_view bytes, const fs::path& file)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail("Could not write", file, errno);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// The file that the chain of symbolic links at `file` ends at, which may not exist yet; `file`
// itself when it is no link. A relative link leads from the folder that holds it.
fs::path linkTarget(const fs::path& file)
{
    fs::path target = file;
    for (int followed = 0;; ++followed) {
        std::error_code error;
        if (fs::symlink_status(target, error).type() != fs::file_type::symlink)
            return target;
        if (followed == MAX_LINKS_FOLLOWED)
            fail("Could not follow the links of", file, ELOOP);
        fs::path next = fs::read_symlink(target, error);
        if (error)
            fail("Could not read the link", target, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// The file's name in errors, with the link's target when it is one.
std::string describeFile(const fs::path& file, const fs::path& target)
{
    return target == file ? file.string() : file.string() + " (a link to " + target.string() + ")";
}

// A store is a regular file: a FIFO or a device would block or never end, and a folder holds none.
void requireRegularFile(const struct stat& status, const std::string& what, const std::string& file)
{
    if (S_ISREG(status.st_mode))
        return;
    if (S_ISDIR(status.st_mode))
        fail(what, file, EISDIR);
    const char* kind = S_ISFIFO(status.st_mode) ? "a FIFO"
        : S_ISSOCK(status.st_mode)              ? "a socket"
        : S_ISCHR(status.st_mode)               ? "a character device"
        : S_ISBLK(status.st_mode)               ? "a block device"
                                                : "of an unknown kind";
    // ENXIO is what the system itself answers when such a file cannot be opened.
    throw StoreError(what + " " + file + ": it is " + kind + ", not a regular file", ENXIO);
}

// The permissions a new data file gets: those that open(O_CREAT, 0666) gives it.
mode_t newFileMode()
{
    // umask can only be read by setting it; the game changes its files from one thread only.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Who may use a file: its permissions, owner and group. An owner or group of -1 is the writing
// process's own.
struct FileAccess {
    mode_t mode;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

FileAccess accessOf(const struct stat& status) { return { status.st_mode & 0777, status.st_uid, status.st_gid }; }

// That of `like` when it can be looked at, else that of a new data file made by this process.
FileAccess accessLike(const std::optional<fs::path>& like)
{
    struct stat status;
    if (like && ::stat(like->c_str(), &status) == 0)
        return accessOf(status);
    return { newFileMode() };
}

// The access the file written at `target` gets, to replace what stands there: that of the file it
// replaces, or when there is none that of `like`. What the process may not write, or what is no
// regular file, is not replaced.
FileAccess accessForReplacing(const fs::path& file, const fs::path& target, const std::optional<fs::path>& like)
{
    struct stat status;
    // What cannot be looked at is left for the temporary file's making to report.
    if (::lstat(target.c_str(), &status) != 0)
        return accessLike(like);
    requireRegularFile(status, "Could not replace", describeFile(file, target));
    // Replacing needs only the folder's write right: the file's own rights are asked for here.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail("Could not replace", describeFile(file, target), errno);
    return accessOf(status);
}

// Gives the new file the access it is to have. The owner and group are kept as far as the system
// lets this process give them (root may give any; another user keeps the group, when theirs, and
// becomes the owner), so that a write by root leaves a player's file theirs.
void grantAccess(int descriptor, const FileAccess& access, const std::string& file)
{
    // What this process may not give stays its own, as on any file it makes.
    if (::fchown(descriptor, access.owner, access.group) != 0)
        (void)::fchown(descriptor, static_cast<uid_t>(-1), access.group);
    // After the owner: a change of owner may clear bits of the mode.
    if (::fchmod(descriptor, access.mode) != 0)
        fail("Could not set the permissions of", file, errno);
}

} // namespace

std::optional<std::string> readStoreFile(const fs::path& file)
{
    // O_NONBLOCK: opening a FIFO would wait for a writer; the type is then checked on what was opened.
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (descriptor.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("Could not open", file, errno);
    }
    struct stat status;
    if (::fstat(descriptor.get(), &status) != 0)
        fail("Could not open", file, errno);
    requireRegularFile(status, "Could not read", file.string());
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            fail("Could not read", file, errno);
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

void createStoreFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw StoreError("Could not create the folder " + folder.string() + ": " + error.message(),
            error.category() == std::generic_category() || error.category() == std::system_category() ? error.value()
                                                                                                      : 0);
}

void writeStoreFile(const fs::path& file, std::string_view bytes, const std::optional<fs::path>& like)
{
    createStoreFolder(file.parent_path());

    // A link stays a link: its target is replaced, from a temporary file beside the target (a
    // rename cannot cross folders that may lie on different disks). The target's folder is not
    // made: a link leading nowhere is the player's to mend.
    fs::path target = linkTarget(file);
    FileAccess access = accessForReplacing(file, target, like);
    std::string temporary = target.string() + std::string(TEMPORARY_SUFFIX);
    Descriptor descriptor(::mkostemp(temporary.data(), O_CLOEXEC));
    if (descriptor.get() < 0)
        fail("Could not create a temporary file for", describeFile(file, target), errno);
    try {
        grantAccess(descriptor.get(), access, temporary);
        writeAll(descriptor.get(), bytes, temporary);
        if (::fsync(descriptor.get()) != 0)
            fail("Could not flush", temporary, errno);
        if (int closeError = descriptor.close())
            fail("Could not close", temporary, closeError);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            fail("Could not replace", describeFile(file, target), errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The folder is not synced: the file holds its old or its new bytes either way, and the
    // rename reaches the disk with the next journal commit; syncing would double the wait.
}

namespace {

constexpr int MAX_STORE_BACKUPS = 1000;

// "<file>.bad" for number 1, "<file>.bad-<number>" after it.
fs::path backupPathNumbered(const fs::path& file, int number)
{
    fs::path backup = file;
    backup += number == 1 ? std::string(".bad") : ".bad-" + std::to_string(number);
    return backup;
}

bool nothingAt(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

// Whether `backup` keeps bytes of its own: a regular file, not a link, and not the file itself
// under another name (a link to a backup name, or a hard link), which a write or a move aside of
// the file would change or remove with it.
bool isCopyOfItsOwn(const fs::path& backup, const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(backup, error)))
        return false;
    return !fs::equivalent(backup, file, error);
}

// The first name "<file>.bad", "<file>.bad-2", ... that nothing holds yet.
fs::path freeBackupPath(const fs::path& file)
{
    for (int number = 1; number <= MAX_STORE_BACKUPS; ++number) {
        fs::path backup = backupPathNumbered(file, number);
        if (nothingAt(backup))
            return backup;
    }
    throw StoreError("Could not back up " + file.string() + ": too many backups beside it", 0);
}

// A backup that can be read and holds exactly `bytes`; one that cannot be read is passed over.
std::optional<fs::path> backupHolding(const fs::path& file, const std::string& bytes)
{
    for (const fs::path& backup : storeFileBackups(file)) {
        try {
            if (readStoreFile(backup) == bytes)
                return backup;
        } catch (const StoreError&) {
        }
    }
    return std::nullopt;
}

// A name that writeStoreFile gives its temporary files: a store file ("<name>.sol") or one of
// its backups (".bad", ".bad-2", ...), then the suffix.
bool isTemporaryName(const std::string& name)
{
    static const std::regex pattern(R"(.+\.sol(\.bad(-[0-9]+)?)?\.tmp-[A-Za-z0-9]{6})");
    return std::regex_match(name, pattern);
}

} // namespace

void removeStaleTemporaryFiles(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // symlink_status: a link is never followed, and nothing but a plain file is removed.
        std::error_code statusError;
        if (!fs::is_regular_file(entry->symlink_status(statusError)) || !isTemporaryName(entry->path().filename()))
            continue;
        fs::remove(entry->path(), statusError);
    }
}

fs::path moveAsideStoreFile(const fs::path& file)
{
    std::optional<fs::path> kept;
    try {
        fs::path target = linkTarget(file);
        if (target == file) {
            fs::path backup = freeBackupPath(file);
            if (::rename(file.c_str(), backup.c_str()) != 0)
                fail("Could not move aside", file, errno);
            return backup;
        }
        // The link stays for the next write to go through; its target's bytes go beside the link,
        // where the backups of the file are looked for. A target that cannot be removed is found
        // again by every later opening: its earlier copy is then enough.
        kept = copyAsideStoreFile(file);
        if (!kept)
            fail("Could not move aside", describeFile(file, target), ENOENT);
        if (::unlink(target.c_str()) != 0)
            fail("Could not move aside", describeFile(file, target), errno);
        return *kept;
    } catch (const StoreError& failure) {
        throw FileNotMovedAside(failure, kept);
    }
}

std::vector<fs::path> storeFileBackups(const fs::path& file)
{
    std::vector<fs::path> backups;
    for (int number = 1; number <= MAX_STORE_BACKUPS; ++number) {
        fs::path backup = backupPathNumbered(file, number);
        if (isCopyOfItsOwn(backup, file))
            backups.push_back(std::move(backup));
    }
    return backups;
}

std::optional<fs::path> copyAsideStoreFile(const fs::path& file)
{
    std::optional<std::string> bytes = readStoreFile(file);
    if (!bytes)
        return std::nullopt;
    if (auto kept = backupHolding(file, *bytes))
        return kept;
    fs::path backup = freeBackupPath(file);
    // A backup is as private as the file it keeps, and its owner's, as when that file is moved aside whole.
    writeStoreFile(backup, *bytes, file);
    return backup;
}

} // namespace pf::store
