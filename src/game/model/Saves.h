#pragma once

#include "game/core/CoreModel.h"
#include "platform/runtime/LocalDate.h"

#include <memory>
#include <string>
#include <vector>

namespace maid {

class SaveGame;

// The saved games by slot (slot 0 the auto-save, 1 to 3 the player's; an empty slot is null),
// the time stamps of the set, and the game being played.
class Saves : public CoreModel {
public:
    using SlotList = std::vector<std::shared_ptr<SaveGame>>;

    std::shared_ptr<SaveGame> activeGame; // never stored
    pf::rt::LocalDate dateCreated { pf::rt::LocalDate::now() };
    pf::rt::LocalDate dateLastUpdated { pf::rt::LocalDate::now() };

    // The live slot list itself: what is written through it every later reader sees.
    SlotList& get_saveSlots() { return m_slots; }
    // Slot 0; null when there are no slots or it is empty.
    std::shared_ptr<SaveGame> get_autosave() const;
    // Puts the game in slot 0, making the slot first when there is none.
    std::shared_ptr<SaveGame> set_autosave(std::shared_ptr<SaveGame> game);

    // Reads every slot that can be read; a slot whose record cannot be read stays empty, so the
    // others keep their numbers, and its record is kept to be written back. Gives one line for
    // each value that could not be read.
    std::vector<std::string> readFrom(const Dynamic& record);
    // Also recomputes the label of every slot game. An empty slot whose stored record could not
    // be read is written with that record, as it was.
    Dynamic serialize();
    // Drops the kept records of the slots that now hold a game: call once that game is stored.
    void forgetRecordsSavedOver();

    // How the player calls a slot in messages.
    static std::string describeSlot(size_t slot);

private:
    SlotList m_slots;
    // By slot number, null where the slot was read or is new.
    std::vector<Dynamic> m_unreadableRecords;
};

} // namespace maid
