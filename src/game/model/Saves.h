#pragma once

#include "game/core/CoreModel.h"
#include "platform/runtime/LocalDate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maid {

class SaveGame;

// The saved games by slot (slot 0 the auto-save, 1 to 3 the player's; an empty slot is null),
// the time stamps of the set, and the game being played.
class Saves : public CoreModel {
public:
    using SlotList = std::vector<std::shared_ptr<SaveGame>>;

    // A value of the stored record that could not be read, with why.
    struct Unreadable {
        std::optional<size_t> slot; // the slot whose game it was; none for the set's own values
        std::string detail;
    };

    // The slots with the stored records of those that could not be read, to be put back as a
    // whole when a write fails.
    struct SlotsState {
        SlotList games;
        std::vector<Dynamic> unreadableRecords;
    };

    std::shared_ptr<SaveGame> activeGame; // never stored
    // Never stored: whether this run has read the saves store into the slots. A store not read
    // is not written, or its slots would be lost unseen.
    bool storeRead { false };
    pf::rt::LocalDate dateCreated { pf::rt::LocalDate::now() };
    pf::rt::LocalDate dateLastUpdated { pf::rt::LocalDate::now() };

    // The live slot list itself: what is written through it every later reader sees.
    SlotList& get_saveSlots() { return m_slots; }
    // Slot 0; null when there are no slots or it is empty.
    std::shared_ptr<SaveGame> get_autosave() const;
    // Puts the game in slot 0, making the slot first when there is none.
    std::shared_ptr<SaveGame> set_autosave(std::shared_ptr<SaveGame> game);

    // Reads every slot that can be read; a slot whose record cannot be read stays empty, so the
    // others keep their numbers, and its record is kept to be written back. Gives each value
    // that could not be read.
    std::vector<Unreadable> readFrom(const Dynamic& record);
    // Also recomputes the label of every slot game. An empty slot whose stored record could not
    // be read is written with that record, as it was.
    Dynamic serialize();
    // Drops the kept records of the slots that now hold a game: call once that game is stored.
    void forgetRecordsSavedOver();
    // Empties every slot, those that could not be read too.
    void clearSlots();
    SlotsState slotsState() const { return { m_slots, m_unreadableRecords }; }
    void restoreSlots(SlotsState state);
    // Whether a stored slot list holds, at their slots, every record this run could not read.
    bool holdsUnreadableRecords(const Dynamic& storedSlots) const;
    // Whether this keeps, to write back as it was stored, the very record `other` could not read
    // in the slot: writing this then loses nothing of it.
    bool keepsUnreadableRecordOf(const Saves& other, size_t slot) const;

    // How the player calls a slot in messages.
    static std::string describeSlot(size_t slot);

private:
    SlotList m_slots;
    // By slot number, null where the slot was read or is new.
    std::vector<Dynamic> m_unreadableRecords;
};

} // namespace maid
