#include "platform/store/SharedObject.h"

#include "platform/runtime/Trace.h"
#include "platform/serial/Serializer.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/PreferencePath.h"
#include "platform/store/StoreFile.h"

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

} // namespace

void SharedObject::setApplication(std::string company, std::string fileName)
{
    application() = { std::move(company), std::move(fileName), true };
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name)
{
    const Application& app = application();
    if (!app.set)
        throw std::runtime_error("Cannot open the store " + name + ": SharedObject::setApplication was not called");
    auto store
        = std::make_shared<SharedObject>(Opening {}, preferencePath(app.company, app.fileName) / (name + ".sol"));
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
    } catch (const std::exception& error) {
        PF_TRACE(error.what());
        setAsideUnreadableFile();
        return;
    }
    if (!text || text->empty())
        return;
    try {
        // Stores hold only records, arrays, texts and numbers: the reader is given no types.
        data = serial::Unserializer::run(*text);
    } catch (const std::exception&) {
        PF_TRACE("Could not unserialize SharedObject");
        setAsideUnreadableFile();
    }
}

// Keeps the file out of the way of the next flush, so a bad file is never silently lost.
void SharedObject::setAsideUnreadableFile()
{
    m_backupPath = moveAsideStoreFile(m_filePath);
    PF_TRACE("Kept the unreadable store file as " + m_backupPath->string());
}

std::optional<std::filesystem::path> SharedObject::keepBackup() const { return copyAsideStoreFile(m_filePath); }

SharedObject::FlushStatus SharedObject::flush()
{
    writeStoreFile(m_filePath, serial::Serializer::run(data));
    return FlushStatus::FLUSHED;
}

} // namespace pf::store
