/*
 * Opens a game store through the platform's shared object by the store's name: a failure to open
 * becomes a failure notice and a null result, and an opened store that reports a backup path is
 * still returned, after a notice naming that copy.
 */
#include "game/controller/GameStores.h"

#include "game/controller/StoreNotice.h"
#include "platform/store/SharedObject.h"

#include <exception>
#include <string>

namespace maid {

std::shared_ptr<pf::store::SharedObject> GameStores::open(const GameStore& store, std::string_view failureText)
{
    std::shared_ptr<pf::store::SharedObject> opened;
    try {
        opened = pf::store::SharedObject::getLocal(std::string(store.name));
    } catch (const std::exception& error) {
        StoreNotice::tellFailure(failureText, error, store.file);
        return nullptr;
    }
    if (const auto& backup = opened->backupPath())
        StoreNotice::tell("Could not read " + std::string(store.contents) + "; the file was kept as "
                + backup->filename().string() + ".",
            "It was kept as " + backup->string() + ".");
    return opened;
}

} // namespace maid
