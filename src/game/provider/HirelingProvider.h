#pragma once

#include "game/provider/BaseProvider.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace maid {

class AgencyRow;
class ConstantRow;
class Maid;
class NameRow;
class PersonalityTraitRow;
class RegionRow;
class SkillRow;
class WorkEthicRow;

// Makes the recruits the agencies offer and keeps each agency's list of them (never saved).
// Only names are drawn, two draws of the program's random source per name; age, traits,
// work ethics and skills follow from the agency's limits and the seed of the name.
class HirelingProvider : public BaseProvider {
public:
    using RecruitList = std::vector<std::shared_ptr<Maid>>;
    using SkillList = std::vector<std::shared_ptr<SkillRow>>;
    static constexpr int32_t RECRUITS_PER_AGENCY { 16 };
    static constexpr int32_t ANY_REGION_ID { 8 };
    static constexpr int32_t MAXIMUM_AGE_IN_YEARS { 32 };

    // Keyed by the agency row itself. The lists are handed out, not copied: the hiring screen
    // takes a hired recruit out of the provider's own list.
    std::unordered_map<std::shared_ptr<AgencyRow>, std::shared_ptr<RecruitList>> recruitmentMap;
    std::shared_ptr<ConstantRow> monthsPerYear;
    std::shared_ptr<ConstantRow> weeksPerMonth;
    std::shared_ptr<ConstantRow> minimumAgeInYears;

    void setup(std::shared_ptr<DBVOsModel> model) override;

    // The given-name row, then the family-name row; sets the maid's name when there is one.
    // A limit of 0 lifts that side. Throws when the filters leave no name.
    std::array<std::shared_ptr<NameRow>, 2> generateName(
        Maid* maid, const std::shared_ptr<RegionRow>& region, int32_t minLevel = 0, int32_t maxLevel = 0);
    std::array<std::shared_ptr<PersonalityTraitRow>, 2> assignTraits(Maid* maid, int32_t seed = 0);
    std::array<std::shared_ptr<WorkEthicRow>, 2> assignWorkEthic(Maid* maid, int32_t seed = 0);
    // The age in weeks; the maid's birthDateInWeeks also counts the active game's weeks.
    int32_t assignAge(Maid* maid, int32_t seed = 0, int32_t minAge = 0, int32_t maxAge = 0);
    // A skill of the pool that is not excluded, or null.
    std::shared_ptr<SkillRow> pickSkill(const SkillList& pool, const SkillList& exclusions, int32_t seed) const;
    std::shared_ptr<Maid> makeHireling(const std::shared_ptr<RegionRow>& region, int32_t minLevel = 0,
        int32_t maxLevel = 0, int32_t minAge = 0, int32_t maxAge = 0);
    // Draws nothing: the same name always gives the same maid.
    std::shared_ptr<Maid> makeHirelingByName(const std::string& name);
    void selectSkillsForMaid(const SkillList& pool, Maid& maid, int32_t seed) const;
    // Refresh makes sixteen new recruits; top-up fills the list up to sixteen, newest first;
    // neither returns the list as it is.
    std::shared_ptr<RecruitList> getRecruits(
        const std::shared_ptr<AgencyRow>& agency, bool refresh = false, bool topUp = false);

private:
    std::shared_ptr<ConstantRow> requireConstant(int32_t id) const;
};

} // namespace maid
