#include "platform/store/SharedObject.h"

#include "platform/runtime/Trace.h"
#include "platform/serial/Serializer.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/PreferencePath.h"
#include "platform/store/StoreFile.h"

#include <cerrno>
#include <stdexcept>

namespace pf::store {

namespace {

struct Application {
    std::string company;
    std::string fileName;
    bool set = false;
};

Application& application()
{
    static Application current;
    return current;
}

// The lock taken by the last claim, while it lives.
std::weak_ptr<FolderLock>& folderClaim()
{
    static std::weak_ptr<FolderLock> claim;
    return claim;
}

} // namespace

void SharedObject::setApplication(std::string company, std::string fileName)
{
    application() = { std::move(company), std::move(fileName), true };
}

std::filesystem::path SharedObject::folder()
{
    const Application& app = application();
    if (!app.set)
        throw std::runtime_error("Cannot find the stores: SharedObject::setApplication was not called");
    return preferencePath(app.company, app.fileName);
}

std::shared_ptr<FolderLock> SharedObject::claimFolder()
{
    std::filesystem::path stores = folder();
    std::shared_ptr<FolderLock> lock = FolderLock::tryTake(stores);
    if (!lock)
        return nullptr;
    folderClaim() = lock;
    removeStaleTemporaryFiles(stores); // no other process can be writing them now
    return lock;
}

bool SharedObject::claimFolderAtItsPath()
{
    std::shared_ptr<FolderLock> claim = folderClaim().lock();
    return claim && claim->folder() == folder() && followFolder(*claim);
}

// The folder may have been moved or removed since it was claimed: another copy of the program,
// started since, may be writing the one its path names now.
bool SharedObject::followFolder(FolderLock& claim)
{
    if (claim.holdsItsPath())
        return false;
    if (!claim.moveToItsPath())
        throw StoreError("Could not lock the folder " + claim.folder().string()
                + ", which is no longer the one this process holds: another process holds it",
            EWOULDBLOCK);
    removeStaleTemporaryFiles(claim.folder()); // no other process can be writing them now
    return true;
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name)
{
    auto store = std::make_shared<SharedObject>(Opening {}, folder() / (name + ".sol"));
    store->load();
    return store;
}

SharedObject::SharedObject(Opening, std::filesystem::path filePath)
    : m_filePath(std::move(filePath))
{
}

void SharedObject::load()
{
    std::optional<std::string> text;
    try {
        text = readStoreFile(m_filePath);
    } catch (const StoreError& error) {
        // Nothing says the bytes are bad: the file stays for the player to mend its access.
        throw StoreError(std::string(error.what()) + "; the file is left as it is", error.errorNumber());
    }
    if (!text || text->empty())
        return;
    try {
        // Stores hold only records, arrays, texts and numbers: the reader is given no types.
        rt::Dynamic decoded = serial::Unserializer::run(*text);
        // A lone value such as "i5" or "n" is no store that a write could have made.
        if (!decoded.isRecord())
            throw std::runtime_error("The store holds no record");
        data = std::move(decoded);
    } catch (const std::exception&) {
        PF_TRACE("Could not unserialize SharedObject");
        setAsideUnreadableFile();
    }
}

// Keeps the file out of the way of the next flush, so a bad file is never silently lost.
void SharedObject::setAsideUnreadableFile()
{
    requireFolderClaimed("move aside the undecodable file");
    m_backupPath = moveAsideStoreFile(m_filePath);
    PF_TRACE("Kept the unreadable store file as " + m_backupPath->string());
}

std::optional<std::filesystem::path> SharedObject::keepBackup() const
{
    requireFolderClaimed("back up");
    return copyAsideStoreFile(m_filePath);
}

std::vector<std::filesystem::path> SharedObject::backups() const { return storeFileBackups(m_filePath); }

SharedObject::FlushStatus SharedObject::flush()
{
    requireFolderClaimed("write");
    writeStoreFile(m_filePath, serial::Serializer::run(data));
    return FlushStatus::FLUSHED;
}

// Another copy of the program may be writing the folder when this one holds no lock on it.
void SharedObject::requireFolderClaimed(const std::string& refused) const
{
    std::shared_ptr<FolderLock> claim = folderClaim().lock();
    std::filesystem::path stores = m_filePath.parent_path();
    if (!claim || claim->folder() != stores)
        throw StoreError("Could not " + refused + " " + m_filePath.string()
                + ": this process holds no lock on the folder " + stores.string() + "; the file is left as it is",
            ENOLCK);
    followFolder(*claim);
}

} // namespace pf::store
