/*
 * Turns a failed store operation into a short notice for the player and a full report on standard
 * error. reason picks a few words from the exception's type and system error number. tellFailure
 * wraps them in the caller's failure text. tell traces the notice with the exception's own message
 * before showing the notice alone.
 */
#include "game/controller/StoreNotice.h"

#include "game/controller/EventBus.h"
#include "platform/runtime/Trace.h"
#include "platform/store/StoreFile.h"

#include <cerrno>

namespace maid {

std::string StoreNotice::reason(const std::exception& error, std::string_view file)
{
    // Whatever refused the move, the player's choice is the same: mend or remove the file.
    if (auto unmoved = dynamic_cast<const pf::store::FileNotMovedAside*>(&error)) {
        const auto& kept = unmoved->keptAs();
        return std::string(file) + " is damaged and could not be moved aside"
            + (kept ? "; a copy was kept as " + kept->filename().string() : "");
    }
    auto storeError = dynamic_cast<const pf::store::StoreError*>(&error);
    // Exceptions that are not a StoreError map to 0 and take the default wording.
    switch (storeError ? storeError->errorNumber() : 0) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "access to " + std::string(file) + " was refused";
    case ENOLCK:
        return "the saves folder could not be locked";
    case EWOULDBLOCK:
        return "another copy of the game runs on these saves";
    case ENOTDIR:
    case EISDIR:
    case ENXIO:
    case ELOOP:
    case ENAMETOOLONG:
        return std::string(file) + " cannot be opened";
    default:
        return std::string(file) + " could not be used";
    }
}

void StoreNotice::tell(const std::string& notice, std::string_view detail)
{
    PF_TRACE_ERROR(notice + " " + std::string(detail));
    EventBus::requestMessageShow.dispatch(notice);
}

void StoreNotice::tellFailure(std::string_view failureText, const std::exception& error, std::string_view file)
{
    // Example: failureText "Could not save" with an ENOSPC error gives "Could not save: the disk
    // is full."
    tell(std::string(failureText) + ": " + reason(error, file) + ".", error.what());
}

} // namespace maid
