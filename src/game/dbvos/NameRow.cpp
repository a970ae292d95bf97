/*
 * Fills a name row's fields and resolves its gender and region. Each getter looks its row up
 * through the data model by genderId or regionId on first read and keeps it. Each setter replaces
 * only the cached row and leaves the id as it was, so the two can disagree.
 */
#include "game/dbvos/NameRow.h"

#include "game/dbvos/GenderRow.h"
#include "game/dbvos/RegionRow.h"

namespace maid {

NameRow& NameRow::init(
    int32_t id, std::string name, std::string family, int32_t level, int32_t genderId, int32_t regionId)
{
    initKey(id, std::move(name));
    this->family = std::move(family);
    this->level = level;
    this->genderId = genderId;
    this->regionId = regionId;
    return *this;
}

std::shared_ptr<GenderRow> NameRow::get_gender() const { return m_gender.get(*this, genderId); }

std::shared_ptr<GenderRow> NameRow::set_gender(std::shared_ptr<GenderRow> row) { return m_gender.set(std::move(row)); }

std::shared_ptr<RegionRow> NameRow::get_region() const { return m_region.get(*this, regionId); }

std::shared_ptr<RegionRow> NameRow::set_region(std::shared_ptr<RegionRow> row) { return m_region.set(std::move(row)); }

} // namespace maid
