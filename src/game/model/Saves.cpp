/*
 * Keeps the saved-game slots in step with their stored record. readFrom fills the slots from a
 * record, and keeps the raw entry of any slot that failed to read; serialize writes the slots
 * back, putting each kept entry where its slot is still empty. m_slots and m_unreadableRecords are
 * indexed by the same slot numbers. forgetRecordsSavedOver drops kept entries once a game sits in
 * their slot, clearSlots empties both, and slotsState and restoreSlots take and put back the pair
 * together. holdsUnreadableRecords and keepsUnreadableRecordOf compare kept entries by their
 * serialized text.
 */
#include "game/model/Saves.h"

#include "game/model/SaveGame.h"
#include "game/model/StoredDate.h"
#include "platform/runtime/ValueText.h"
#include "platform/serial/Serializer.h"

#include <algorithm>
#include <exception>

namespace maid {

std::shared_ptr<SaveGame> Saves::get_autosave() const { return m_slots.empty() ? nullptr : m_slots.front(); }

std::shared_ptr<SaveGame> Saves::set_autosave(std::shared_ptr<SaveGame> game)
{
    if (m_slots.empty())
        m_slots.resize(1);
    // Only the shared pointer in slot 0 is replaced; a kept unreadable record for slot 0 stays
    // until forgetRecordsSavedOver drops it.
    m_slots.front() = std::move(game);
    return m_slots.front();
}

std::vector<Saves::Unreadable> Saves::readFrom(const Dynamic& record)
{
    std::vector<Unreadable> unreadable;
    // Both lists are emptied first, so nothing of an earlier read survives a record that holds no
    // slots.
    m_slots.clear();
    m_unreadableRecords.clear();
    try {
        // A missing date keeps its current value. A bad first date throws before the second is
        // read, and the error is reported without stopping the slots from being read.
        dateCreated = readDate("dateCreated", record, dateCreated);
        dateLastUpdated = readDate("dateLastUpdated", record, dateLastUpdated);
    } catch (const std::exception& error) {
        unreadable.push_back({ std::nullopt, std::string("the dates of the saved games: ") + error.what() });
    }
    if (!record.isNull() && !record.isRecord())
        unreadable.push_back({ std::nullopt, "the saved games: the store holds no record of them" });
    const Dynamic& slots = record.field("slots");
    if (!slots.isNull() && !slots.isArray())
        unreadable.push_back({ std::nullopt, "the save slots: they are not a list" });
    // Null or non-list slots leave no slots at all, and serialize then writes an empty list.
    if (!slots.isArray())
        return unreadable;
    for (const Dynamic& entry : slots.asArray()) {
        std::shared_ptr<SaveGame> game;
        // A null entry becomes an empty slot and is not reported.
        if (!entry.isNull()) {
            try {
                game = std::make_shared<SaveGame>();
                game->readFrom(entry);
            } catch (const std::exception& error) {
                // A half-read game would pass for the saved one: the slot stays empty instead.
                game = nullptr;
                // m_slots.size() is the index this entry will take, because it is pushed below on
                // both paths; e.g. entries [good, bad] report slot 1 as "saved game 1".
                unreadable.push_back({ m_slots.size(), describeSlot(m_slots.size()) + ": " + error.what() });
                // What could not be read is not the game's to drop.
                m_unreadableRecords.resize(m_slots.size() + 1);
                m_unreadableRecords.back() = entry;
            }
        }
        // Pushed even when null, so every later entry keeps its index.
        m_slots.push_back(std::move(game));
    }
    return unreadable;
}

Dynamic Saves::serialize()
{
    Dynamic record = pf::rt::Record {};
    writeDate("dateCreated", record, dateCreated);
    writeDate("dateLastUpdated", record, dateLastUpdated);
    pf::rt::Array slotRecords;
    // Runs to the longer list, so a kept record past the last slot is still written back.
    for (size_t slot = 0; slot < std::max(m_slots.size(), m_unreadableRecords.size()); ++slot) {
        // A game in the slot wins over a kept record of the same slot.
        const auto& game = slot < m_slots.size() ? m_slots[slot] : nullptr;
        if (game)
            slotRecords.push_back(game->serialize());
        else
            slotRecords.push_back(slot < m_unreadableRecords.size() ? m_unreadableRecords[slot] : Dynamic());
    }
    write("slots", record, std::move(slotRecords));
    return record;
}

void Saves::forgetRecordsSavedOver()
{
    // Only slots present in both lists are checked. A slot holding a game loses its kept record;
    // an empty slot keeps its record.
    for (size_t slot = 0; slot < std::min(m_slots.size(), m_unreadableRecords.size()); ++slot) {
        if (m_slots[slot])
            m_unreadableRecords[slot] = nullptr;
    }
}

void Saves::clearSlots()
{
    // The slots stay, emptied, so their count is unchanged.
    for (auto& slot : m_slots)
        slot = nullptr;
    // Their bytes are in the backup made when they could not be read.
    m_unreadableRecords.clear();
}

void Saves::restoreSlots(SlotsState state)
{
    m_slots = std::move(state.games);
    m_unreadableRecords = std::move(state.unreadableRecords);
}

namespace {

// Compared written out: a record may hold NaN, which equals nothing, not even itself.
bool sameRecord(const Dynamic& one, const Dynamic& other)
{
    // Both sides are serialized and the resulting texts compared.
    return pf::serial::Serializer::run(one) == pf::serial::Serializer::run(other);
}

} // namespace

bool Saves::holdsUnreadableRecords(const Dynamic& storedSlots) const
{
    for (size_t slot = 0; slot < m_unreadableRecords.size(); ++slot) {
        // Slots that were read, or are new, hold a null record and need no check.
        if (m_unreadableRecords[slot].isNull())
            continue;
        // A missing or non-list stored value fails as soon as one record is kept; with no kept
        // records the result is true.
        if (!storedSlots.isArray() || slot >= storedSlots.asArray().size()
            || !sameRecord(storedSlots.asArray()[slot], m_unreadableRecords[slot]))
            return false;
    }
    return true;
}

bool Saves::keepsUnreadableRecordOf(const Saves& other, size_t slot) const
{
    // False when either side has no record at the slot, or when this side's record is null.
    return slot < m_unreadableRecords.size() && slot < other.m_unreadableRecords.size()
        && !m_unreadableRecords[slot].isNull()
        && sameRecord(m_unreadableRecords[slot], other.m_unreadableRecords[slot]);
}

std::string Saves::describeSlot(size_t slot)
{
    // Slot 0 has its own name; e.g. slot 2 reads "saved game 2".
    return slot == 0 ? "the auto-save" : "saved game " + pf::rt::formatInt(static_cast<int32_t>(slot));
}

} // namespace maid
