/*
 * Fills a personality trait row and resolves its group. get_group looks up the PersonalityGroupRow
 * with the trait's groupId on first read and keeps it while it lives. set_group replaces that
 * cache but leaves groupId unchanged.
 */
#include "game/dbvos/PersonalityTraitRow.h"

#include "game/dbvos/PersonalityGroupRow.h"

namespace maid {

PersonalityTraitRow& PersonalityTraitRow::init(
    int32_t id, std::string name, int32_t groupId, double efficiencyModifier, double warmthModifier)
{
    initKey(id, std::move(name));
    this->groupId = groupId;
    this->efficiencyModifier = efficiencyModifier;
    this->warmthModifier = warmthModifier;
    return *this;
}

std::shared_ptr<PersonalityGroupRow> PersonalityTraitRow::get_group() const { return m_group.get(*this, groupId); }

std::shared_ptr<PersonalityGroupRow> PersonalityTraitRow::set_group(std::shared_ptr<PersonalityGroupRow> row)
{
    return m_group.set(std::move(row));
}

} // namespace maid
