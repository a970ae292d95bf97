#include "game/controller/GameStoreReader.h"

#include "game/controller/GameStores.h"
#include "game/controller/StoreNotice.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/SharedObject.h"
#include "platform/store/StoreFile.h"

#include <algorithm>
#include <exception>

namespace maid {

namespace {

namespace fs = std::filesystem;

// Whether the backup's slots hold the slots the saves could not read, as they were stored.
bool backupHoldsUnreadableSlots(const fs::path& backup, const Saves& saves)
{
    try {
        std::optional<std::string> bytes = pf::store::readStoreFile(backup);
        return bytes
            && saves.holdsUnreadableRecords(
                pf::serial::Unserializer::run(*bytes).field(GameStores::SAVES_KEY).field("slots"));
    } catch (const std::exception&) {
        return false;
    }
}

// A backup holding what could not be read: a slot kept unread stays in the store from run to
// run, so a backup that already holds it is enough; else a copy of the file as it stands.
std::optional<fs::path> backupOfUnreadable(
    const pf::store::SharedObject& store, const Saves& saves, const std::vector<Saves::Unreadable>& unreadable)
{
    if (std::all_of(unreadable.begin(), unreadable.end(), [](const auto& part) { return part.slot.has_value(); })) {
        for (const fs::path& backup : store.backups()) {
            if (backupHoldsUnreadableSlots(backup, saves))
                return backup;
        }
    }
    return store.keepBackup();
}

// Tells the player what could not be read. Gives whether the saves may be written: not when no
// copy could be kept of a part that a write would drop, which is any but the slots read into the
// game's own saves, written back as they were stored.
bool tellUnreadable(const pf::store::SharedObject& store, const Saves& saves,
    const std::vector<Saves::Unreadable>& unreadable, bool slotsKept, std::string_view failureText)
{
    std::optional<fs::path> backup;
    std::string copied;
    try {
        backup = backupOfUnreadable(store, saves, unreadable);
        copied = backup ? " Kept as " + backup->string() + "." : "";
    } catch (const std::exception& error) {
        copied = std::string(" No copy could be kept: ") + error.what();
    }
    std::string lost;
    for (const Saves::Unreadable& part : unreadable) {
        if (!backup && !(part.slot && slotsKept)) {
            lost += " Could not read " + part.detail + ".";
            continue;
        }
        std::string what = part.slot ? Saves::describeSlot(*part.slot) : "the saved games";
        std::string notice = backup
            ? "Could not read " + what + "; a copy was kept as " + backup->filename().string() + "."
            : "Could not read " + what + "; it stays in the saves as it was.";
        StoreNotice::tell(notice, "Could not read " + part.detail + "." + copied);
    }
    if (lost.empty())
        return true;
    // As for a damaged file that cannot be moved aside: nothing is written over what no copy keeps.
    pf::store::StoreError failure("The saves file " + store.filePath().string() + " is damaged." + lost + copied, 0);
    StoreNotice::tellFailure(failureText, pf::store::FileNotMovedAside(failure, std::nullopt), GameStores::SAVES_FILE);
    return false;
}

// The one reading of the saves store: opens it afresh and reads its saved games into `into`. What
// could not be read is kept in a backup and told, but for the slots whose records `shown` writes
// back as they were stored (none when `into` is what the game shows). Null, the slots of `into` left
// as they were, when the store cannot be opened, or when a write would drop what no backup keeps.
std::shared_ptr<pf::store::SharedObject> readSavesStore(Saves& into, const Saves* shown, std::string_view failureText)
{
    auto store = GameStores::open(GameStores::SAVED_GAMES, failureText);
    if (!store)
        return nullptr;
    Saves::SlotsState before = into.slotsState();
    std::vector<Saves::Unreadable> unreadable = into.readFrom(store->data.field(GameStores::SAVES_KEY));
    if (shown) {
        std::erase_if(unreadable, [&](const Saves::Unreadable& part) {
            return part.slot && shown->keepsUnreadableRecordOf(into, *part.slot);
        });
    }
    if (!unreadable.empty() && !tellUnreadable(*store, into, unreadable, !shown, failureText)) {
        into.restoreSlots(std::move(before));
        return nullptr;
    }
    return store;
}

} // namespace

std::shared_ptr<pf::store::SharedObject> GameStoreReader::readSaves(Saves& saves, std::string_view failureText)
{
    auto store = readSavesStore(saves, nullptr, failureText);
    if (store)
        saves.storeRead = true;
    return store;
}

std::shared_ptr<pf::store::SharedObject> GameStoreReader::openSavesToWrite(
    const Saves& saves, std::string_view failureText)
{
    Saves found;
    return readSavesStore(found, &saves, failureText);
}

void GameStoreReader::readSavesNotYetRead(Saves& saves)
{
    if (!saves.storeRead)
        readSaves(saves, SAVES_NOT_READ);
}

void GameStoreReader::readSettings(Settings& settings)
{
    auto store = GameStores::open(GameStores::PLAYER_SETTINGS, "Could not read the settings");
    if (store)
        settings.readFrom(store->data.field(GameStores::SETTINGS_KEY));
}

} // namespace maid
