/*
 * Checks EstateTasks, which keeps one EstateTaskRecord of unclaimed tasks for each of five task
 * kinds. Records are listed in a fixed order and serialized by short storage keys. Adding past the
 * cap loses tasks and announces each loss on both the record and the estate signal. A maid claims
 * by walking her skills in order. Saved counts are read leniently, but adding a task of a kind the
 * estate doesn't keep throws.
 */
#include "game/model/EstateTasks.h"

#include "game/dbvos/EstateTaskRow.h"
#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

class EstateTasksTest : public RulesFixture {
protected:
    // Each test starts from freshly created task records.
    std::shared_ptr<EstateTasks> tasks { EstateTasks::create() };

    // Unclaimed counts in record order: service, cooking, gardening, finance, security.
    std::vector<int32_t> counts() const
    {
        std::vector<int32_t> result;
        for (const auto& record : tasks->getTaskRecords())
            result.push_back(record->getUnclaimedTaskCount());
        return result;
    }
};

// Record order isn't type-id order. Gardening has type 1 but sits third.
TEST_F(EstateTasksTest, FiveRecordsInServiceCookingGardeningFinanceSecurityOrder)
{
    std::vector<std::pair<int32_t, std::string>> kinds;
    for (const auto& record : tasks->getTaskRecords())
        kinds.emplace_back(record->getTypeId(), record->getStorageKey());
    EXPECT_EQ(kinds,
        (std::vector<std::pair<int32_t, std::string>> {
            { 2, "sv" }, { 3, "ck" }, { 1, "ga" }, { 4, "fn" }, { 5, "se" } }));
    EXPECT_EQ(tasks->getTaskRecords()[0], tasks->serviceTasks);
    EXPECT_EQ(tasks->getTaskRecords()[2], tasks->gardeningTasks);
    EXPECT_EQ(tasks->serialize(),
        Dynamic(pf::rt::Record { { "sv", 0 }, { "ck", 0 }, { "ga", 0 }, { "fn", 0 }, { "se", 0 } }));
}

// The cap here is 5. With 4 waiting, adding 3 keeps one, loses two, and sends two losses on each
// signal with the record as payload. changed fires after the losses.
TEST_F(EstateTasksTest, TasksArrivingAtTheCapAreLostAndAnnouncedTwice)
{
    auto& record = *tasks->cookingTasks;
    record.setUnclaimedCount(4);
    SignalLog log;
    log.attach(record.maxUnclaimedReached, "record lost");
    log.attach(tasks->maxUnclaimedTaskReached, "estate lost");
    log.attach(record.changed, "changed");
    record.addTasks(3);
    EXPECT_EQ(record.getUnclaimedTaskCount(), 5);
    EXPECT_EQ(log.count("record lost"), 2u);
    EXPECT_EQ(log.count("estate lost"), 2u);
    EXPECT_EQ(log.entries.back(), "changed");
    for (const auto& payload : log.payloads)
        EXPECT_EQ(payload.as<EstateTaskRecord>(), tasks->cookingTasks);

    log.entries.clear();
    // Adding zero or a negative number still sends changed but leaves the count at 5.
    record.addTasks(0);
    record.addTasks(-2);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "changed", "changed" }));
    EXPECT_EQ(record.getUnclaimedTaskCount(), 5);
}

TEST_F(EstateTasksTest, ClaimingFromARecordTakesOneWaitingTask)
{
    auto& record = *tasks->financeTasks;
    SignalLog log;
    log.attach(record.changed, "changed");
    // Claiming from an empty record fails and sends nothing.
    EXPECT_FALSE(record.claimTask());
    EXPECT_TRUE(log.entries.empty());
    record.addTask();
    EXPECT_TRUE(record.claimTask());
    EXPECT_EQ(record.getUnclaimedTaskCount(), 0);
    // Only one changed is logged across the add and the claim.
    EXPECT_EQ(log.entries, std::vector<std::string> { "changed" });
}

TEST_F(EstateTasksTest, AMaidClaimsByHerFirstSkillWithWorkWaiting)
{
    auto cooking = skill("Cooking", 1, 3);
    auto gardening = skill("Gardening", 1, 1);
    tasks->gardeningTasks->setUnclaimedCount(2);

    // Cooking comes first among the skills but has no work waiting, so the claim falls through to
    // gardening. It takes one task and returns estate task row 1.
    auto claimed = tasks->claimTask({ cooking, gardening });
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed, Main::dbvos->ESTATE_TASK->getRowCast(1));
    EXPECT_EQ(tasks->gardeningTasks->getUnclaimedTaskCount(), 1);

    tasks->cookingTasks->setUnclaimedCount(1);
    // Once cooking has work, the first skill wins again, leaving only gardening's one task.
    EXPECT_EQ(tasks->claimTask({ cooking, gardening })->name, "Cooking");
    EXPECT_EQ(counts(), (std::vector<int32_t> { 0, 0, 1, 0, 0 }));
}

TEST_F(EstateTasksTest, SkillsOfNoOrSpecialTasksClaimNothing)
{
    for (const auto& record : tasks->getTaskRecords())
        record->setUnclaimedCount(3);
    EXPECT_FALSE(tasks->claimTask({}));
    // An empty skill list and skills matching no kept record claim nothing, so all 5 × 3 = 15
    // tasks stay.
    EXPECT_FALSE(tasks->claimTask({ skill("None", 0, 0), skill("Leadership", 4, 6), skill("Lost", 1, 99) }));
    EXPECT_EQ(tasks->totalUnclaimedTasks(), 15);
}

TEST_F(EstateTasksTest, ReadingTakesSavedCountsAsStored)
{
    // Keys missing from the record reset their counts to 0.
    tasks->readFrom(pf::rt::Record { { "ga", 3 } });
    EXPECT_EQ(counts(), (std::vector<int32_t> { 0, 0, 3, 0, 0 }));

    SignalLog log;
    log.attach(tasks->maxUnclaimedTaskReached, "lost");
    // Numeric text is parsed ("9" gives 9) and other text gives 0. Negative and above-cap counts
    // are kept as read.
    tasks->readFrom(pf::rt::Record { { "se", "9" }, { "sv", "many" }, { "ck", -2 } });
    EXPECT_EQ(counts(), (std::vector<int32_t> { 0, -2, 0, 0, 9 }));
    // Security already holds 9, above the cap, so the new task is lost: one loss signal and the
    // count stays 9.
    tasks->addTask(Main::dbvos->ESTATE_TASK->getRowCast(5));
    EXPECT_EQ(log.entries, std::vector<std::string> { "lost" });
    EXPECT_EQ(tasks->securityTasks->getUnclaimedTaskCount(), 9);

    // A null record zeroes every count.
    tasks->readFrom(nullptr);
    EXPECT_EQ(tasks->totalUnclaimedTasks(), 0);
}

TEST_F(EstateTasksTest, AddingATaskNeedsAKindTheEstateKeeps)
{
    // Estate task 1 goes to the gardening record.
    tasks->addTask(Main::dbvos->ESTATE_TASK->getRowCast(1));
    EXPECT_EQ(tasks->gardeningTasks->getUnclaimedTaskCount(), 1);
    try {
        // Task type 6 throws with this message, and a null type throws too. Neither changes any
        // count, so the total is still 1.
        tasks->addTask(Main::dbvos->ESTATE_TASK->getRowCast(6));
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Task type Special not supported by this estate.");
    }
    try {
        tasks->addTask(nullptr);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot add a task based on a null type.");
    }
    EXPECT_EQ(tasks->totalUnclaimedTasks(), 1);
}

} // namespace
} // namespace maid::test
