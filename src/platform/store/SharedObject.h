#pragma once

#include "platform/runtime/Dynamic.h"
#include "platform/store/FolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf::store {

// A named persistent store: one file "<name>.sol" in the application's per-user data
// folder, holding the serialised text of `data`.
class SharedObject {
public:
    enum class FlushStatus { FLUSHED };

    // Names the per-user data folder; set once at start-up, before any store is opened.
    static void setApplication(std::string company, std::string fileName);

    // The per-user data folder that holds the stores.
    static std::filesystem::path folder();

    // Keeps other processes of the application off its stores while the lock lives, and removes
    // the temporary files that writes cut short by an earlier run left there. Nothing when
    // another process holds the stores; throws when the lock cannot be taken for another reason.
    // Stores are written only while the lock of their folder lives: without it, every write
    // (a flush, a backup, moving an undecodable file aside) throws a StoreError with ENOLCK. Every
    // write first follows the folder as claimFolderAtItsPath does.
    static std::shared_ptr<FolderLock> claimFolder();

    // Makes sure that the stores' folder as its path names it now is the one this process holds the
    // lock of. When the folder was moved or removed, or a link on its path leads elsewhere now, the
    // lock moves to the folder the path names, made when missing, as at the claim; gives true then:
    // the stores there are not those read before. Throws a StoreError with EWOULDBLOCK when another
    // process holds that folder, and when it cannot be taken for another reason. Without a claim of
    // the stores' folder it does nothing: every write refuses then. Call it before reading what is
    // to be written back, as every write only follows the folder itself.
    static bool claimFolderAtItsPath();

    // Reads the store's file afresh into a new store object. No file, or an empty one, gives
    // an empty record. A file that cannot be opened or read (no permission, a folder in its
    // place) is left where it is and this throws a StoreError, saying why. A file that cannot
    // be decoded, or holds something other than a record, is moved aside to a backup beside it
    // (see backupPath) and the store starts as an empty record; when even that fails, the file
    // stays where it is and this throws a FileNotMovedAside, naming the copy kept of it, if any.
    // A file that is a symbolic link is read, written and moved aside through the link, which
    // stays.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    // Writes the whole of `data` to the file, atomically. Throws when the value cannot be
    // serialised or the file cannot be written; the old file is then left as it was.
    FlushStatus flush();

    const std::filesystem::path& filePath() const { return m_filePath; }
    // Where the unreadable file found at opening was moved to, so the player can be told.
    const std::optional<std::filesystem::path>& backupPath() const { return m_backupPath; }
    // Copies the file as it stands to a backup beside it, for a file that decoded but held values
    // its reader could not use; gives the backup's name, nothing when there is no file. A backup
    // holding the same bytes already is given instead of a new one.
    std::optional<std::filesystem::path> keepBackup() const;
    // The backups beside the file, from this run or earlier ones.
    std::vector<std::filesystem::path> backups() const;

    rt::Dynamic data = rt::Record {};

private:
    struct Opening {
        explicit Opening() = default;
    };

public:
    SharedObject(Opening, std::filesystem::path filePath); // through getLocal only

private:
    void load();
    void setAsideUnreadableFile();
    // Throws unless this process holds the lock of the store's folder, naming what it could not do.
    void requireFolderClaimed(const std::string& refused) const;
    // Moves the claim to the folder its path names when that is another one; gives whether it did.
    static bool followFolder(FolderLock& claim);

    std::filesystem::path m_filePath;
    std::optional<std::filesystem::path> m_backupPath;
};

} // namespace pf::store
