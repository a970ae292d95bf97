/*
 * Derives a maid's figures (efficiency, warmth, salary, age) from her trait, work-ethic and skill
 * rows and writes them out as text. It also runs her task: assignTask sets a kind with 100 work
 * left, and each workOnTask call takes one step off; at zero the kind moves to previousTask and
 * taskCompleted is dispatched. readFrom and serialize use the same keys, with skills stored as a
 * list of row ids, and readFrom ends by handing the maid to OutfitProvider.
 */
#include "game/model/Maid.h"

#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/HairColourRow.h"
#include "game/dbvos/HairTypeRow.h"
#include "game/dbvos/OutfitColourRow.h"
#include "game/dbvos/OutfitTypeRow.h"
#include "game/dbvos/PersonalityTraitRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/dbvos/WorkEthicRow.h"
#include "game/model/MoneyText.h"
#include "game/model/SavedValues.h"
#include "game/provider/OutfitProvider.h"
#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace maid {

using pf::rt::formatInt;
using pf::rt::roundToInt;

namespace {

// Salaries and ages count these fixed lengths, not the calendar's.
constexpr int32_t WEEKS_PER_YEAR = 48;
constexpr double MONTHS_PER_WEEK = 0.25;

// Rounds to two decimal places: 0.3333 gives 33, then 0.33.
double round2(double value) { return roundToInt(value * 100) / 100.0; }

// Names of the rows that are set, joined by ", ".
std::string joinNames(std::initializer_list<const DBVORow*> rows)
{
    std::string text;
    // Unset rows are skipped, so a maid with only a second trait shows that trait alone, with no
    // leading comma, and one with neither shows "".
    for (const DBVORow* row : rows) {
        if (row)
            text += (text.empty() ? "" : ", ") + row->name;
    }
    return text;
}

} // namespace

double Maid::calculateEfficiency() const
{
    // Each unset row adds nothing, so a maid with no traits and no work ethics has an efficiency
    // of 0.
    double sum = 0;
    if (trait1)
        sum += trait1->efficiencyModifier;
    if (trait2)
        sum += trait2->efficiencyModifier;
    if (workEthic1)
        sum += workEthic1->efficiencyModifier;
    if (workEthic2)
        sum += workEthic2->efficiencyModifier;
    return round2(sum);
}

double Maid::calculateWarmth() const
{
    return round2((trait1 ? trait1->warmthModifier : 0) + (trait2 ? trait2->warmthModifier : 0));
}

int32_t Maid::calculateSalary() const
{
    double efficiency = calculateEfficiency();
    // Each skill's value multiplies the term, so no skills leaves 50 and a skill with value 0
    // zeroes it. Example: efficiency 0.2, skills valued 2 and 3 (term 300), age 1040 weeks (term
    // 10) give 10 + (2.2 * 250 + 300) = 860.
    double skillTerm = 50;
    for (const auto& skill : skills)
        skillTerm *= skill->value;
    int32_t ageTerm = roundToInt(calculateAgeInWeeks() / 100.0);
    return roundToInt(ageTerm + ((efficiency + 2) * 250 + skillTerm));
}

std::string Maid::describeWorkEthic() const { return joinNames({ workEthic1.get(), workEthic2.get() }); }

std::string Maid::describePersonality() const { return joinNames({ trait1.get(), trait2.get() }); }

std::string Maid::describeSkills() const
{
    std::string text;
    for (const auto& skill : skills)
        text += (text.empty() ? "" : ", ") + skill->name;
    return text;
}

std::string Maid::describeWeeklySalary() const { return dollars(calculateSalary()) + " / wk"; }

std::string Maid::describeSalary() const
{
    double salary = calculateSalary();
    // The yearly figure is 48 times the weekly one, so 860 a week gives 41280 a year.
    return dollars(salary) + " / wk, " + dollars(WEEKS_PER_YEAR * salary) + " / yr ";
}

std::string Maid::describeAge() const
{
    int32_t weeks = calculateAgeInWeeks();
    // 1040 weeks gives floor(1040 / 48) = 21 years; the 32 weeks left times 0.25 give 8 months, so
    // "21 y, 8 m".
    auto years = static_cast<int32_t>(std::floor(weeks / double { WEEKS_PER_YEAR }));
    auto months = static_cast<int32_t>(std::floor((weeks % WEEKS_PER_YEAR) * MONTHS_PER_WEEK));
    return formatInt(years) + " y, " + formatInt(months) + " m";
}

// A kind with id 0 counts the same as no kind.
bool Maid::hasTask() const { return taskInProgress->type && taskInProgress->type->get_id() != 0; }

double Maid::workOnTask()
{
    if (!hasTask())
        throw std::runtime_error("Cannot work on task, no task assigned.");
    // Skills are matched by comparing their task row pointer with the task's kind.
    auto matchingSkills = std::count_if(
        skills.begin(), skills.end(), [&](const auto& skill) { return skill->get_task() == taskInProgress->type; });
    // The step is the number of matching skills plus 1.1 plus efficiency, never below 0.1: one
    // matching skill and efficiency 0.2 give 2.3, so 100 work ends on the 44th call.
    double work = std::max(0.1, (static_cast<double>(matchingSkills) + 1.1) + calculateEfficiency());
    // Clamping at zero lets the exact test below catch the step that finishes the task.
    taskInProgress->remaining = std::max(0.0, taskInProgress->remaining - work);
    taskInProgress->changed.dispatch(taskInProgress);
    if (taskInProgress->remaining == 0) {
        // The kind is saved to previousTask and cleared before the signal, so listeners see her
        // idle while remaining stays 0.
        previousTask->type = taskInProgress->type;
        taskInProgress->type = nullptr;
        taskCompleted.dispatch(shared_from_this());
    }
    return work;
}

void Maid::assignTask(std::shared_ptr<EstateTaskRow> type)
{
    if (hasTask())
        throw std::runtime_error("Cannot assign a task to an maid who is already working on a task.");
    // A null kind or kind 0 still dispatches taskClaimed, even though hasTask then stays false.
    taskInProgress->type = std::move(type);
    taskInProgress->remaining = 100;
    taskClaimed.dispatch(shared_from_this());
}

void Maid::clearTask()
{
    taskInProgress->type = nullptr;
    taskInProgress->remaining = 0;
}

void Maid::readFrom(const Dynamic& record)
{
    name = readText("name", record, "Unnamed Maid");
    birthDateInWeeks = readInt("birthDateInWeeks", record, 0).value_or(0);
    assignedLocationId = readInt("assignedLocationId", record, 0).value_or(0);
    outfitType = readRow<OutfitTypeRow>("outfitType", record);
    outfitColour = readRow<OutfitColourRow>("outfitColour", record);
    undergarmentColour = readRow<OutfitColourRow>("ugc", record);
    hairType = readRow<HairTypeRow>("hairType", record);
    hairColour = readRow<HairColourRow>("hairColour", record);
    hairAccessory = readEnum<HairAccessoryEnum>("hairAccessory", record, std::nullopt);
    accessory = readEnum<AccessoryEnum>("accessory", record, std::nullopt);
    trait1 = readRow<PersonalityTraitRow>("trait1", record);
    trait2 = readRow<PersonalityTraitRow>("trait2", record);
    workEthic1 = readRow<WorkEthicRow>("workEthic1", record);
    workEthic2 = readRow<WorkEthicRow>("workEthic2", record);
    Dynamic storedSkills = read("skills", record, nullptr);
    if (storedSkills.isArray()) {
        for (const Dynamic& id : storedSkills.asArray()) {
            // A skill id this version does not know is dropped: every later step needs a row.
            if (auto skill = std::dynamic_pointer_cast<SkillRow>(convertDBVOReference(id, SkillRow::ROW_TYPE)))
                skills.push_back(std::move(skill));
        }
    }
    // A missing task record reads as an empty one.
    taskInProgress->readFrom(read("taskInProgress", record, pf::rt::Record {}));
    // This runs after every stored field is read, so it sees the complete maid.
    OutfitProvider::assignOutfit(*this);
}

Dynamic Maid::serialize() const
{
    Dynamic record = pf::rt::Record {};
    write("name", record, name);
    write("birthDateInWeeks", record, birthDateInWeeks);
    write("assignedLocationId", record, assignedLocationId);
    writeDBVO("outfitType", record, outfitType);
    writeDBVO("outfitColour", record, outfitColour);
    writeDBVO("ugc", record, undergarmentColour);
    writeDBVO("hairType", record, hairType);
    writeDBVO("hairColour", record, hairColour);
    writeEnum("hairAccessory", record, hairAccessory);
    writeEnum("accessory", record, accessory);
    writeDBVO("trait1", record, trait1);
    writeDBVO("trait2", record, trait2);
    writeDBVO("workEthic1", record, workEthic1);
    writeDBVO("workEthic2", record, workEthic2);
    pf::rt::Array skillIds;
    for (const auto& skill : skills)
        skillIds.emplace_back(skill->get_id());
    write("skills", record, skillIds);
    write("taskInProgress", record, taskInProgress->serialize());
    return record;
}

int32_t Maid::generateSeed(std::string_view text)
{
    // Adding byte values in 64 bits keeps long names from overflowing before the modulo: "Ann"
    // gives 65 + 110 + 110 = 285, so 5285, and an empty name gives 5000.
    uint64_t sum = 5000;
    for (char byte : text)
        sum += static_cast<unsigned char>(byte);
    return static_cast<int32_t>(sum % 10000);
}

std::string Maid::generateId(const Maid& maid)
{
    // For example "M5285:1040". Two maids whose names have the same byte sum and who share a birth
    // week get the same id.
    return "M" + formatInt(generateSeed(maid.name)) + ":" + formatInt(maid.birthDateInWeeks);
}

} // namespace maid
