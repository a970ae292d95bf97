/*
 * Declares the name table row: a family name, a level and the ids of a gender and a region, each
 * id backed by its own RowReference.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class GenderRow;
class RegionRow;

// A given name and an unrelated family name for generated maids.
class NameRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "NameRow" };

    explicit NameRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string family;
    int32_t level { 0 };
    int32_t genderId { 0 };
    int32_t regionId { 0 };

    NameRow& init(int32_t id, std::string name, std::string family, int32_t level, int32_t genderId, int32_t regionId);

    std::shared_ptr<GenderRow> get_gender() const;
    std::shared_ptr<GenderRow> set_gender(std::shared_ptr<GenderRow> row);

    std::shared_ptr<RegionRow> get_region() const;
    std::shared_ptr<RegionRow> set_region(std::shared_ptr<RegionRow> row);

private:
    // Holds the gender row weakly: once the table drops that row, the next get_gender looks up
    // genderId again and may give null.
    RowReference<GenderRow> m_gender;
    RowReference<RegionRow> m_region;
};

} // namespace maid
