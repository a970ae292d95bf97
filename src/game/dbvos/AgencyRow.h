/*
 * Declares the agency row: nine integer columns, four of them paired with bounds and five of them
 * ids of other rows. Each id has a RowReference member that turns it into the row it names, and a
 * get and set pair that reaches the row through that member.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class AssetRow;
class RegionRow;
class SkillRow;

// A recruitment agency.
class AgencyRow final : public DBVORow {
public:
    // Row-type text for this class; DBVOsModel looks up tables by text of this kind.
    static constexpr std::string_view ROW_TYPE { "AgencyRow" };

    // The model is kept through DBVORow's weak pointer, so the row never keeps it alive.
    explicit AgencyRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    int32_t regionId { 0 };
    // Lower and upper bounds, minAge with maxAge and minLevel with maxLevel, stored as given with
    // no order enforced.
    int32_t minAge { 0 };
    int32_t maxAge { 0 };
    int32_t minLevel { 0 };
    int32_t maxLevel { 0 };
    // Three skill ids, each resolved by its own reference member.
    int32_t specialism1Id { 0 };
    int32_t specialism2Id { 0 };
    int32_t specialism3Id { 0 };
    int32_t iconId { 0 };

    AgencyRow& init(int32_t id, std::string name, int32_t regionId, int32_t minAge, int32_t maxAge, int32_t minLevel,
        int32_t maxLevel, int32_t specialism1Id, int32_t specialism2Id, int32_t specialism3Id, int32_t iconId);

    std::shared_ptr<RegionRow> get_region() const;
    std::shared_ptr<RegionRow> set_region(std::shared_ptr<RegionRow> row);

    std::shared_ptr<SkillRow> get_specialism1() const;
    std::shared_ptr<SkillRow> set_specialism1(std::shared_ptr<SkillRow> row);

    std::shared_ptr<SkillRow> get_specialism2() const;
    std::shared_ptr<SkillRow> set_specialism2(std::shared_ptr<SkillRow> row);

    std::shared_ptr<SkillRow> get_specialism3() const;
    std::shared_ptr<SkillRow> set_specialism3(std::shared_ptr<SkillRow> row);

    std::shared_ptr<AssetRow> get_icon() const;
    std::shared_ptr<AssetRow> set_icon(std::shared_ptr<AssetRow> row);

private:
    // Each member is tied to its id column only through the getter that passes that column.
    RowReference<RegionRow> m_region;
    RowReference<SkillRow> m_specialism1;
    RowReference<SkillRow> m_specialism2;
    RowReference<SkillRow> m_specialism3;
    RowReference<AssetRow> m_icon;
};

} // namespace maid
