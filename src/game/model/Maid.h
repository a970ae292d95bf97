#pragma once

#include "game/core/CoreModel.h"
#include "game/enums/AccessoryEnum.h"
#include "game/enums/HairAccessoryEnum.h"
#include "game/model/Task.h"

#include <optional>
#include <vector>

namespace maid {

class HairColourRow;
class HairTypeRow;
class OutfitColourRow;
class OutfitTypeRow;
class PersonalityTraitRow;
class SkillRow;
class WorkEthicRow;

// A recruit or a hired maid: who she is, where she lives and the task she works on.
class Maid : public CoreModel, public std::enable_shared_from_this<Maid> {
public:
    std::string name { "No name" };
    int32_t birthDateInWeeks { 0 }; // her age in weeks, fixed when she is generated
    int32_t assignedLocationId { 0 }; // the site id of her estate; 0 while she has none
    std::shared_ptr<OutfitTypeRow> outfitType;
    std::shared_ptr<OutfitColourRow> outfitColour;
    std::shared_ptr<OutfitColourRow> undergarmentColour;
    std::shared_ptr<HairTypeRow> hairType;
    std::shared_ptr<HairColourRow> hairColour;
    std::optional<HairAccessoryEnum> hairAccessory;
    std::optional<AccessoryEnum> accessory; // none: she wears no accessory
    std::shared_ptr<PersonalityTraitRow> trait1;
    std::shared_ptr<PersonalityTraitRow> trait2;
    std::shared_ptr<WorkEthicRow> workEthic1;
    std::shared_ptr<WorkEthicRow> workEthic2;
    std::vector<std::shared_ptr<SkillRow>> skills;
    // Made with the maid and kept for her whole life, so listeners on them stay valid.
    const std::shared_ptr<Task> taskInProgress { std::make_shared<Task>() };
    const std::shared_ptr<Task> previousTask { std::make_shared<Task>() }; // only its type: the last kind done
    Signal taskClaimed; // with the maid
    Signal taskCompleted; // with the maid

    int32_t calculateAgeInWeeks() const { return birthDateInWeeks; }
    int32_t calculateSalary() const; // weekly, in whole units
    double calculateWarmth() const;
    double calculateEfficiency() const;

    std::string describeWorkEthic() const;
    std::string describePersonality() const;
    std::string describeSkills() const;
    std::string describeWeeklySalary() const;
    std::string describeSalary() const;
    std::string describeAge() const;

    // One step of work on her task; returns the work done. Throws when she has no task.
    double workOnTask();
    // Throws when she already works on a task. A null kind or kind 0 leaves her idle.
    void assignTask(std::shared_ptr<EstateTaskRow> type);
    void clearTask();
    bool hasTask() const;

    // Reads a saved maid, then derives whatever look the record lacks from her name.
    void readFrom(const Dynamic& record);
    Dynamic serialize() const;

    // 5000 plus the text's byte values, mod 10000: fixes a recruit's qualities and look.
    static int32_t generateSeed(std::string_view text);
    static std::string generateId(const Maid& maid);
};

} // namespace maid
