/*
 * Declares the personality group row, a keyed row that adds only a theme colour string; traits
 * reach a group through their groupId.
 */
#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A group of personality traits.
class PersonalityGroupRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "PersonalityGroupRow" };

    explicit PersonalityGroupRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string themeColour;

    PersonalityGroupRow& init(int32_t id, std::string name, std::string themeColour);
};

} // namespace maid
