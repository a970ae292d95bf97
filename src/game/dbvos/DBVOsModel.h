#pragma once

#include "game/interfaces/IDBVOsModel.h"
#include "game/tables/AgencyTable.h"
#include "game/tables/AssetTable.h"
#include "game/tables/BooleanTable.h"
#include "game/tables/CharacterTable.h"
#include "game/tables/ConstantTable.h"
#include "game/tables/EstateTaskSizeTable.h"
#include "game/tables/EstateTaskTable.h"
#include "game/tables/EstateTypeTable.h"
#include "game/tables/GenderTable.h"
#include "game/tables/HairColourTable.h"
#include "game/tables/HairTypeTable.h"
#include "game/tables/MapLocationTable.h"
#include "game/tables/MapTable.h"
#include "game/tables/NameTable.h"
#include "game/tables/OutfitColourTable.h"
#include "game/tables/OutfitTypeTable.h"
#include "game/tables/PersonalityGroupTable.h"
#include "game/tables/PersonalityTraitTable.h"
#include "game/tables/RegionTable.h"
#include "game/tables/SkillTable.h"
#include "game/tables/StringConstantTable.h"
#include "game/tables/TextTable.h"
#include "game/tables/WorkEthicGroupTable.h"
#include "game/tables/WorkEthicTable.h"

#include <vector>

namespace maid {

// The registry of the 24 content tables, all built with their rows when the model is
// created, and the lookup of any row by row type and id.
class DBVOsModel final : public IDBVOsModel, public std::enable_shared_from_this<DBVOsModel> {
    struct Key { };

public:
    using TableList = std::vector<std::shared_ptr<IDBVOTable>>;

    // Rows and tables hold the model without owning it, so it is made shared first and
    // then builds its tables.
    static std::shared_ptr<DBVOsModel> create();
    explicit DBVOsModel(Key) { }

    // In the order in which they are built and registered.
    std::shared_ptr<PersonalityTraitTable> PERSONALITY_TRAIT;
    std::shared_ptr<PersonalityGroupTable> PERSONALITY_GROUP;
    std::shared_ptr<WorkEthicGroupTable> WORK_ETHIC_GROUP;
    std::shared_ptr<WorkEthicTable> WORK_ETHIC;
    std::shared_ptr<NameTable> NAME;
    std::shared_ptr<GenderTable> GENDER;
    std::shared_ptr<RegionTable> REGION;
    std::shared_ptr<ConstantTable> CONSTANT;
    std::shared_ptr<SkillTable> SKILL;
    std::shared_ptr<AgencyTable> AGENCY;
    std::shared_ptr<AssetTable> ASSET;
    std::shared_ptr<HairTypeTable> HAIR_TYPE;
    std::shared_ptr<HairColourTable> HAIR_COLOUR;
    std::shared_ptr<StringConstantTable> STRING_CONSTANT;
    std::shared_ptr<EstateTypeTable> ESTATE_TYPE;
    std::shared_ptr<TextTable> TEXT;
    std::shared_ptr<MapTable> MAP;
    std::shared_ptr<MapLocationTable> MAP_LOCATION;
    std::shared_ptr<EstateTaskTable> ESTATE_TASK;
    std::shared_ptr<EstateTaskSizeTable> ESTATE_TASK_SIZE;
    std::shared_ptr<OutfitTypeTable> OUTFIT_TYPE;
    std::shared_ptr<OutfitColourTable> OUTFIT_COLOUR;
    std::shared_ptr<BooleanTable> BOOLEAN;
    std::shared_ptr<CharacterTable> CHARACTER;

    // The first registered table with exactly this row type, or null.
    std::shared_ptr<IDBVOTable> selectTable(std::string_view rowType) const;
    std::shared_ptr<IDBVORow> retrieve(int32_t id, std::string_view rowType) const override;

    bool get_loaded() const { return m_loaded; }
    const TableList& get_tableList() const { return m_tableList; }

    // Registers a table: gives it this model and appends it, repeats included.
    std::shared_ptr<IDBVOTable> index(std::shared_ptr<IDBVOTable> table);

private:
    void init();
    template <class Table> void build(std::shared_ptr<Table>& field);

    bool m_loaded { false };
    TableList m_tableList;
};

} // namespace maid
