#pragma once

#include "game/Main.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/NameRow.h"
#include "game/dbvos/PersonalityGroupRow.h"
#include "game/dbvos/PersonalityTraitRow.h"
#include "game/dbvos/RegionRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/dbvos/WorkEthicRow.h"

#include <memory>
#include <string>
#include <vector>

namespace maid::test {

// Small name, trait and work ethic tables of the test's own in place of the model's, so that
// recruit cases do not move with the shipped content:
// - names of region `home`: 1 Alice Archer (level 1), 2 Beth Baker (2), 3 Cora Cooper (3),
//   4 Dora Draper (2); of region `abroad`: 5 Emma Evans (2);
// - traits Kind, Gentle (one group), Proud, Stern (another);
// - work ethics Diligent, Steady, Idle (virtue Diligent), Honest, Candid, Sly (virtue Honest);
// - an agency of region `home`, levels 2 to 3, ages 18 to 24, specialisms Cooking, Service, Finance.
struct RecruitTables {
    std::shared_ptr<RegionRow> home = region(900, "Home");
    std::shared_ptr<RegionRow> abroad = region(901, "Abroad");
    std::shared_ptr<RegionRow> any = region(8, "Any");
    std::shared_ptr<SkillRow> cooking = skill(902, "Cooking");
    std::shared_ptr<SkillRow> service = skill(903, "Service");
    std::shared_ptr<SkillRow> finance = skill(904, "Finance");
    std::shared_ptr<AgencyRow> agency = makeAgency();
    // Rows hold the rows they refer to weakly: the test keeps them.
    std::shared_ptr<PersonalityGroupRow> gentle = std::make_shared<PersonalityGroupRow>(Main::dbvos);
    std::shared_ptr<PersonalityGroupRow> firm = std::make_shared<PersonalityGroupRow>(Main::dbvos);

    explicit RecruitTables(DBVOsModel& model)
    {
        auto dbvos = Main::dbvos;
        model.NAME = std::make_shared<NameTable>(dbvos);
        model.PERSONALITY_TRAIT = std::make_shared<PersonalityTraitTable>(dbvos);
        model.WORK_ETHIC = std::make_shared<WorkEthicTable>(dbvos);
        addName(model, 1, "Alice", "Archer", 1, home);
        addName(model, 2, "Beth", "Baker", 2, home);
        addName(model, 3, "Cora", "Cooper", 3, home);
        addName(model, 4, "Dora", "Draper", 2, home);
        addName(model, 5, "Emma", "Evans", 2, abroad);
        gentle->init(1, "Gentle", "0x000000");
        firm->init(2, "Firm", "0x000000");
        int32_t id = 0;
        for (auto [name, group] :
            { std::pair { "Kind", gentle }, { "Gentle", gentle }, { "Proud", firm }, { "Stern", firm } }) {
            auto row = std::make_shared<PersonalityTraitRow>(dbvos);
            row->init(id++, name, 0, 0, 0);
            row->set_group(group);
            model.PERSONALITY_TRAIT->index(row);
        }
        std::shared_ptr<WorkEthicRow> virtue;
        id = 0;
        for (const char* name : { "Diligent", "Steady", "Idle", "Honest", "Candid", "Sly" }) {
            auto row = std::make_shared<WorkEthicRow>(dbvos);
            row->init(id, name, 0, 0, 0);
            if (id++ % 3 == 0)
                virtue = row;
            row->set_virtue(virtue);
            model.WORK_ETHIC->index(row);
        }
    }

    std::vector<std::shared_ptr<SkillRow>> specialisms() const { return { cooking, service, finance }; }

private:
    static std::shared_ptr<RegionRow> region(int32_t id, const std::string& name)
    {
        auto row = std::make_shared<RegionRow>(Main::dbvos);
        row->init(id, name);
        return row;
    }
    static std::shared_ptr<SkillRow> skill(int32_t id, const std::string& name)
    {
        auto row = std::make_shared<SkillRow>(Main::dbvos);
        row->init(id, name, 1, 0, 0, 0);
        return row;
    }
    std::shared_ptr<AgencyRow> makeAgency() const
    {
        auto row = std::make_shared<AgencyRow>(Main::dbvos);
        row->init(900, "Test Agency", 900, 18, 24, 2, 3, 902, 903, 904, 0);
        row->set_region(home);
        row->set_specialism1(cooking);
        row->set_specialism2(service);
        row->set_specialism3(finance);
        return row;
    }
    static void addName(DBVOsModel& model, int32_t id, const std::string& name, const std::string& family,
        int32_t level, const std::shared_ptr<RegionRow>& region)
    {
        auto row = std::make_shared<NameRow>(Main::dbvos);
        row->init(id, name, family, level, 0, region->get_id());
        row->set_region(region);
        model.NAME->index(row);
    }
};

} // namespace maid::test
