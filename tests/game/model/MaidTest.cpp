/*
 * Checks the values a Maid derives, its texts, its task lifecycle and its record round trip
 * against the rule rows that RulesFixture loads. Each MaidTest case starts from a fresh default
 * maid, and kind looks up an ESTATE_TASK row by id. A task follows assignTask, then repeated
 * workOnTask until hasTask is false, firing taskClaimed, the task's changed signal and
 * taskCompleted along the way. serialize and readFrom carry the maid and its task through a
 * Dynamic record. The MaidRecordTest cases check how readFrom treats missing, mistyped and unknown
 * values.
 */
#include "game/model/Maid.h"

#include "game/dbvos/EstateTaskRow.h"
#include "game/provider/OutfitProvider.h"
#include "game/support/RulesFixture.h"

#include <cmath>

namespace maid::test {
namespace {

class MaidTest : public RulesFixture {
protected:
    std::shared_ptr<Maid> maid { std::make_shared<Maid>() };
    // Rows are compared by pointer in these cases, so the same id must give back the same loaded
    // row.
    std::shared_ptr<EstateTaskRow> kind(int32_t id) { return Main::dbvos->ESTATE_TASK->getRowCast(id); }
};

// With no traits, ethics or skills and a birth week of 0, the sums are 0, the lists read as empty
// texts, and the salary is the bare 550.
TEST_F(MaidTest, ANewMaidIsAnIdleBeginner)
{
    EXPECT_EQ(maid->name, "No name");
    EXPECT_EQ(maid->describeAge(), "0 y, 0 m");
    EXPECT_EQ(maid->calculateEfficiency(), 0);
    EXPECT_EQ(maid->calculateWarmth(), 0);
    EXPECT_EQ(maid->calculateSalary(), 550);
    EXPECT_EQ(maid->describeWorkEthic(), "");
    EXPECT_EQ(maid->describePersonality(), "");
    EXPECT_EQ(maid->describeSkills(), "");
    EXPECT_FALSE(maid->hasTask());
}

TEST_F(MaidTest, EfficiencySumsTraitsAndWorkEthicsAndWarmthOnlyTraits)
{
    // The trait's second number counts toward efficiency and its third toward warmth: efficiency
    // is 0.25 - 0.3 + 0.4 - 0.5 = -0.15, and warmth takes only the traits, 0.3 - 0.45 = -0.15.
    maid->trait1 = trait("Cheerful", 0.25, 0.3);
    maid->trait2 = trait("Gloomy", -0.3, -0.45);
    maid->workEthic1 = workEthic("Diligent", 0.4);
    maid->workEthic2 = workEthic("Lazy", -0.5);
    EXPECT_DOUBLE_EQ(maid->calculateEfficiency(), -0.15);
    EXPECT_DOUBLE_EQ(maid->calculateWarmth(), -0.15);
    EXPECT_EQ(maid->describePersonality(), "Cheerful, Gloomy");
    EXPECT_EQ(maid->describeWorkEthic(), "Diligent, Lazy");

    // A null slot is skipped in both sums and texts: without the second ethic, efficiency is 0.25
    // - 0.3 + 0.4 = 0.35.
    maid->workEthic2 = nullptr;
    EXPECT_DOUBLE_EQ(maid->calculateEfficiency(), 0.35);
    maid->trait1 = nullptr;
    maid->workEthic1 = nullptr;
    EXPECT_DOUBLE_EQ(maid->calculateWarmth(), -0.45);
    EXPECT_EQ(maid->describePersonality(), "Gloomy");
    EXPECT_EQ(maid->describeWorkEthic(), "");
}

// One maid per row: age in weeks, a single trait's efficiency and skill values as input, and the
// expected salary and three texts.
struct SalaryCase {
    int32_t ageInWeeks;
    double efficiency;
    std::vector<double> skillValues;
    int32_t salary;
    const char* weekly;
    const char* salaryText;
    const char* ageText;
};

TEST_F(MaidTest, SalaryAndAgeTexts)
{
    // The yearly figure is 48 times the weekly one (660 × 48 = 31,680), and ages count 48-week
    // years of 4-week months: 1000 weeks is 20 × 48 + 40, so 20 y, 10 m. Thousands are grouped
    // with commas, and the full salary text ends in a space.
    const SalaryCase cases[] = {
        { 0, 0, {}, 550, "$550 / wk", "$550 / wk, $26,400 / yr ", "0 y, 0 m" },
        { 1000, 0.3, { 1, 1.5 }, 660, "$660 / wk", "$660 / wk, $31,680 / yr ", "20 y, 10 m" },
        { 821, -0.5, {}, 433, "$433 / wk", "$433 / wk, $20,784 / yr ", "17 y, 1 m" },
        { 950, 0.5, { 5, 4, 2.5 }, 3135, "$3,135 / wk", "$3,135 / wk, $150,480 / yr ", "19 y, 9 m" },
        { 47, 0, { 0 }, 500, "$500 / wk", "$500 / wk, $24,000 / yr ", "0 y, 11 m" },
    };
    for (const auto& c : cases) {
        auto subject = std::make_shared<Maid>();
        subject->birthDateInWeeks = c.ageInWeeks;
        subject->trait1 = trait("Trait", c.efficiency);
        for (double value : c.skillValues)
            subject->skills.push_back(skill("Skill", value, 1));
        // The streamed age names the failing row.
        EXPECT_EQ(subject->calculateSalary(), c.salary) << c.ageInWeeks;
        EXPECT_EQ(subject->describeWeeklySalary(), c.weekly);
        EXPECT_EQ(subject->describeSalary(), c.salaryText);
        EXPECT_EQ(subject->describeAge(), c.ageText);
    }
}

TEST_F(MaidTest, SkillsAreDescribedInOrder)
{
    maid->skills = { skill("Cooking", 1, 3), skill("Tea Making", 1.5, 2) };
    EXPECT_EQ(maid->describeSkills(), "Cooking, Tea Making");
}

TEST_F(MaidTest, NameSeeds)
{
    // The seed is 5000 plus the name's byte values, modulo 10000: 'a' + 'b' + 'c' is 294, so 5294.
    // Bytes count as unsigned, so twenty 0xff bytes add 5100, and 10100 wraps to 100. The two
    // UTF-8 bytes of ë each add their own value.
    const std::pair<std::string, int32_t> cases[] = {
        { "abc", 5294 },
        { "", 5000 },
        { "Hoy", 5304 },
        { std::string(20, '\xff'), (5000 + 20 * 255) % 10000 },
        { "Zo\xc3\xab", (5000 + 'Z' + 'o' + 0xc3 + 0xab) % 10000 },
    };
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(Maid::generateSeed(text), seed) << text;
    // The id joins M, the seed of the name and the birth week: M5294:900.
    maid->name = "abc";
    maid->birthDateInWeeks = 900;
    EXPECT_EQ(Maid::generateId(*maid), "M5294:900");
}

TEST_F(MaidTest, WorkCountsMatchingSkillsAndEfficiency)
{
    auto cooking = kind(3);
    // The third number is the skill's kind. Two skills are of kind 3, matching the cooking task,
    // and Gardening is not, so a step does 1.1 + 2 + 0.3 = 3.4, taken off the 100 a task starts
    // with.
    maid->skills = { skill("Cooking", 1, 3), skill("Head Chef", 3, 3), skill("Gardening", 1, 1) };
    maid->trait1 = trait("Keen", 0.3);
    maid->assignTask(cooking);
    EXPECT_DOUBLE_EQ(maid->workOnTask(), 3.4);
    EXPECT_DOUBLE_EQ(maid->taskInProgress->remaining, 96.6);

    auto idle = std::make_shared<Maid>();
    // An efficiency far below zero still does 0.1 a step.
    idle->trait1 = trait("Idle", -9);
    idle->assignTask(cooking);
    EXPECT_DOUBLE_EQ(idle->workOnTask(), 0.1);
}

TEST_F(MaidTest, ATaskIsWorkedOffInSteps)
{
    struct StepCase {
        std::vector<int32_t> skillKinds;
        double efficiency;
        int steps;
    };
    // Work goes on until hasTask is false: 100 / 1.1 needs 91 steps and 100 / 3.4 needs 30.
    const StepCase cases[] = {
        { {}, 0, 91 }, // 1.1 a step
        { { 1, 1 }, 0.3, 30 }, // 3.4 a step
        { {}, -5, 1001 }, // the floor of 0.1 a step, subtracted in double precision
    };
    for (const auto& c : cases) {
        auto worker = std::make_shared<Maid>();
        worker->trait1 = trait("Trait", c.efficiency);
        for (int32_t skillKind : c.skillKinds)
            worker->skills.push_back(skill("Skill", 1, skillKind));
        worker->assignTask(kind(1));
        int steps = 0;
        while (worker->hasTask()) {
            worker->workOnTask();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.efficiency;
        // The last step leaves exactly 0 rather than going below it.
        EXPECT_EQ(worker->taskInProgress->remaining, 0);
    }
}

TEST_F(MaidTest, CompletingATaskSignalsAndRemembersItsKind)
{
    SignalLog log;
    log.attach(maid->taskClaimed, "claimed");
    // taskInProgress exists before any assignment, so its changed signal can be attached before
    // the first task.
    log.attach(maid->taskInProgress->changed, "progress");
    log.attach(maid->taskCompleted, "completed");
    maid->assignTask(kind(2));
    EXPECT_TRUE(maid->hasTask());
    // A fresh task has its full 100 left, which asPercent gives as 1.
    EXPECT_DOUBLE_EQ(maid->taskInProgress->asPercent(), 1);
    maid->taskInProgress->remaining = 1.5;
    // One step of 1.1 leaves 1.5 - 1.1 = 0.4, and the next step reaches 0 and completes the task.
    maid->workOnTask();
    EXPECT_DOUBLE_EQ(maid->taskInProgress->remaining, 0.4);
    maid->workOnTask();
    // Each step fires progress, and the step that finishes fires completed after it. claimed and
    // completed carry the maid, and progress carries the task.
    EXPECT_EQ(log.entries, (std::vector<std::string> { "claimed", "progress", "progress", "completed" }));
    EXPECT_EQ(log.payloads[0].as<Maid>(), maid);
    EXPECT_EQ(log.payloads[1].as<Task>(), maid->taskInProgress);
    EXPECT_EQ(log.payloads[3].as<Maid>(), maid);
    EXPECT_FALSE(maid->hasTask());
    // The finished kind moves to previousTask, while the same taskInProgress object stays at 0
    // left.
    EXPECT_EQ(maid->previousTask->type, kind(2));
    EXPECT_EQ(maid->taskInProgress->remaining, 0);
}

TEST_F(MaidTest, TaskHandOutAndWorkRefuseTheWrongState)
{
    try {
        maid->workOnTask();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot work on task, no task assigned.");
    }
    maid->assignTask(kind(4));
    try {
        // A second assignment while working throws and leaves the first task untouched, with its
        // full 100.
        maid->assignTask(kind(5));
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a task to an maid who is already working on a task.");
    }
    EXPECT_EQ(maid->taskInProgress->type, kind(4));
    EXPECT_EQ(maid->taskInProgress->remaining, 100);

    maid->clearTask();
    EXPECT_FALSE(maid->hasTask());
    SignalLog log;
    log.attach(maid->taskClaimed, "claimed");
    // Kind 0 still fires claimed once, yet the maid has no task afterwards.
    maid->assignTask(kind(0));
    EXPECT_EQ(log.count("claimed"), 1u);
    EXPECT_FALSE(maid->hasTask());
}

TEST_F(MaidTest, ATaskRecordRoundTrips)
{
    auto task = std::make_shared<Task>();
    task->type = kind(3);
    task->remaining = 100.0 / 3;
    auto copy = std::make_shared<Task>();
    copy->readFrom(task->serialize());
    EXPECT_EQ(copy->type, kind(3));
    EXPECT_NEAR(copy->remaining, 100.0 / 3, 1e-8); // saved numbers keep ten significant digits

    // Fields of the wrong type read as no kind and 0 left, without throwing.
    copy->readFrom(pf::rt::Record { { "type", 42 }, { "remaining", "lots" } });
    EXPECT_EQ(copy->type, nullptr);
    EXPECT_EQ(copy->remaining, 0);
    // A task with a kind writes exactly two fields, and one without a kind leaves type out.
    EXPECT_EQ(task->serialize().asRecord().size(), 2u);
    EXPECT_FALSE(Task {}.serialize().hasField("type"));
}

// A maid's whole record, as a save writes it and a load reads it back.
class MaidRecordTest : public MaidTest {
protected:
    // Picks a row by its position in the table's row list, not by id. at throws past the end, and
    // the cast gives null for a row of another type.
    template <class Row, class Table> static std::shared_ptr<Row> rowAt(const Table& table, size_t position)
    {
        return std::dynamic_pointer_cast<Row>(table.get_rowList().at(position));
    }
};

TEST_F(MaidRecordTest, AWorkingMaidRoundTripsAsAnIndependentCopy)
{
    const auto& tables = *Main::dbvos;
    maid->name = "Ann Example";
    maid->birthDateInWeeks = 1001;
    maid->assignedLocationId = 21;
    maid->trait1 = rowAt<PersonalityTraitRow>(*tables.PERSONALITY_TRAIT, 3);
    maid->trait2 = rowAt<PersonalityTraitRow>(*tables.PERSONALITY_TRAIT, 7);
    maid->workEthic1 = rowAt<WorkEthicRow>(*tables.WORK_ETHIC, 0);
    maid->workEthic2 = rowAt<WorkEthicRow>(*tables.WORK_ETHIC, 5);
    // Traits and ethics are chosen by position and skills by id, so the record lists the skill ids
    // 2 and 10.
    maid->skills = { tables.SKILL->getRowCast(2), tables.SKILL->getRowCast(10) };
    maid->accessory = AccessoryEnum::Glasses;
    OutfitProvider::assignOutfit(*maid);
    maid->assignTask(kind(3));
    // One step moves remaining off 100, so the matching value on the copy shows it was read back.
    maid->workOnTask();

    Dynamic record = maid->serialize();
    // Skills are written as ids, the accessory as its enum name and the task as a nested record
    // with its kind id. previousTask is left out because no task has finished.
    EXPECT_EQ(record.field("skills"), Dynamic(pf::rt::Array { 2, 10 }));
    EXPECT_EQ(record.field("accessory"), Dynamic("Glasses"));
    EXPECT_EQ(record.field("taskInProgress").field("type"), Dynamic(3));
    EXPECT_FALSE(record.hasField("previousTask"));

    auto copy = std::make_shared<Maid>();
    copy->readFrom(record);
    EXPECT_EQ(copy->serialize(), record);
    EXPECT_EQ(copy->skills, maid->skills);
    EXPECT_EQ(copy->trait2, maid->trait2);
    EXPECT_EQ(copy->hairAccessory, maid->hairAccessory);
    EXPECT_EQ(copy->calculateSalary(), maid->calculateSalary());
    // The copy gets its own task object and none of the original's listeners.
    EXPECT_NE(copy->taskInProgress, maid->taskInProgress);
    EXPECT_EQ(copy->taskInProgress->type, kind(3));
    EXPECT_DOUBLE_EQ(copy->taskInProgress->remaining, maid->taskInProgress->remaining);
    EXPECT_EQ(copy->taskClaimed.listenerCount(), 0u);
}

TEST_F(MaidRecordTest, MissingKeysTakeDefaultsAndTheLookComesFromTheName)
{
    // "12 weeks" reads as 12 and "none" as 0, and a missing name becomes Unnamed Maid.
    maid->readFrom(pf::rt::Record { { "birthDateInWeeks", "12 weeks" }, { "assignedLocationId", "none" } });
    EXPECT_EQ(maid->name, "Unnamed Maid");
    EXPECT_EQ(maid->birthDateInWeeks, 12);
    EXPECT_EQ(maid->assignedLocationId, 0);
    EXPECT_TRUE(maid->skills.empty());
    EXPECT_FALSE(maid->hasTask());
    EXPECT_FALSE(maid->trait1);

    Maid sameName;
    sameName.name = "Unnamed Maid";
    sameName.birthDateInWeeks = 12;
    OutfitProvider::assignOutfit(sameName);
    // Equal records show that readFrom gave the maid the outfit assignOutfit picks for the same
    // name and birth week.
    EXPECT_EQ(maid->serialize(), sameName.serialize());
}

// Ids of skills this version does not know are dropped, so no empty skill reaches the
// salary, the work or the texts.
TEST_F(MaidRecordTest, UnknownSkillIdsAreSkipped)
{
    // Only 2 and the text "4" name rows, Cooking and Gardening; 999, null and -3 give nothing.
    maid->readFrom(pf::rt::Record { { "skills", pf::rt::Array { 2, 999, nullptr, "4", -3 } } });
    ASSERT_EQ(maid->skills.size(), 2u);
    EXPECT_EQ(maid->describeSkills(), "Cooking, Gardening");
    EXPECT_EQ(maid->calculateSalary(), 550);

    Maid notAList;
    // A skills value that is text rather than an array gives no skills.
    notAList.readFrom(pf::rt::Record { { "skills", "2,4" } });
    EXPECT_TRUE(notAList.skills.empty());
}

TEST_F(MaidRecordTest, AnUnknownAccessoryNameStopsTheRead)
{
    try {
        // The throw leaves name as read and trait1 unread, so a failed read can leave the maid
        // partly filled.
        maid->readFrom(pf::rt::Record { { "name", "Bea" }, { "accessory", "Monocle" }, { "trait1", 3 } });
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid constructor");
    }
    EXPECT_EQ(maid->name, "Bea");
    EXPECT_FALSE(maid->trait1);
}

} // namespace
} // namespace maid::test
