#pragma once

#include "game/core/CoreModel.h"

#include <string>

namespace maid {

// One task kind of one estate: its tasks per month and the tasks waiting for a maid.
// Adding never takes the waiting count above MAX_UNCLAIMED: a task that arrives while
// that many wait is lost and announced.
class EstateTaskRecord : public CoreModel, public std::enable_shared_from_this<EstateTaskRecord> {
public:
    static constexpr int32_t MAX_UNCLAIMED { 5 };

    EstateTaskRecord(int32_t typeId, std::string key);

    Signal maxUnclaimedReached; // with the record, for every task lost at the cap

    int32_t getFrequencyPerMonth() const { return m_frequencyPerMonth; }
    int32_t getUnclaimedTaskCount() const { return m_unclaimed; }
    const std::string& getStorageKey() const { return m_key; }
    int32_t getTypeId() const { return m_typeId; }

    void addTask();
    // Takes one waiting task; false when none waits.
    bool claimTask();
    // Sets the count as given, with no cap: saved counts read back unchanged.
    void setUnclaimedCount(int32_t count);
    void setFrequency(int32_t frequency) { m_frequencyPerMonth = frequency; }
    // `count` tasks one by one, then one `changed`.
    void addTasks(int32_t count);

private:
    int32_t m_frequencyPerMonth { 0 };
    int32_t m_unclaimed { 0 };
    std::string m_key;
    int32_t m_typeId;
};

} // namespace maid
