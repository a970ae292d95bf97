/*
 * Fills an agency row's columns in one call and resolves its five reference columns to rows: one
 * region, three specialism skills and one icon picture. init writes the key through initKey, then
 * each column, and returns the row so the call can be chained. Each getter hands this row and the
 * matching id column to its RowReference member. Each setter only passes a row to that same member
 * and returns what it returns.
 */
#include "game/dbvos/AgencyRow.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/RegionRow.h"
#include "game/dbvos/SkillRow.h"

namespace maid {

AgencyRow& AgencyRow::init(int32_t id, std::string name, int32_t regionId, int32_t minAge, int32_t maxAge,
    int32_t minLevel, int32_t maxLevel, int32_t specialism1Id, int32_t specialism2Id, int32_t specialism3Id,
    int32_t iconId)
{
    // initKey sets the id and the name; the remaining columns follow in the order of the
    // parameters.
    initKey(id, std::move(name));
    this->regionId = regionId;
    this->minAge = minAge;
    this->maxAge = maxAge;
    this->minLevel = minLevel;
    this->maxLevel = maxLevel;
    this->specialism1Id = specialism1Id;
    this->specialism2Id = specialism2Id;
    this->specialism3Id = specialism3Id;
    this->iconId = iconId;
    return *this;
}

// The lookup gets the row itself, and with it access to the model, which DBVORow holds only
// weakly.
std::shared_ptr<RegionRow> AgencyRow::get_region() const { return m_region.get(*this, regionId); }

std::shared_ptr<RegionRow> AgencyRow::set_region(std::shared_ptr<RegionRow> row)
{
    // regionId is not written here, so after a set the id column and the reference can name
    // different rows.
    return m_region.set(std::move(row));
}

std::shared_ptr<SkillRow> AgencyRow::get_specialism1() const { return m_specialism1.get(*this, specialism1Id); }

std::shared_ptr<SkillRow> AgencyRow::set_specialism1(std::shared_ptr<SkillRow> row)
{
    return m_specialism1.set(std::move(row));
}

std::shared_ptr<SkillRow> AgencyRow::get_specialism2() const { return m_specialism2.get(*this, specialism2Id); }

std::shared_ptr<SkillRow> AgencyRow::set_specialism2(std::shared_ptr<SkillRow> row)
{
    return m_specialism2.set(std::move(row));
}

std::shared_ptr<SkillRow> AgencyRow::get_specialism3() const { return m_specialism3.get(*this, specialism3Id); }

std::shared_ptr<SkillRow> AgencyRow::set_specialism3(std::shared_ptr<SkillRow> row)
{
    return m_specialism3.set(std::move(row));
}

std::shared_ptr<AssetRow> AgencyRow::get_icon() const { return m_icon.get(*this, iconId); }

std::shared_ptr<AssetRow> AgencyRow::set_icon(std::shared_ptr<AssetRow> row) { return m_icon.set(std::move(row)); }

} // namespace maid
