/*
 * Declares the personality trait row: a group id and the efficiencyModifier and warmthModifier
 * values, stored as given. Its group is reached through a RowReference, so a group that is not
 * found reads as null and is looked up again on the next call.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class PersonalityGroupRow;

// A personality trait a maid can have.
class PersonalityTraitRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "PersonalityTraitRow" };

    explicit PersonalityTraitRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    int32_t groupId { 0 };
    double efficiencyModifier { 0 };
    double warmthModifier { 0 };

    PersonalityTraitRow& init(
        int32_t id, std::string name, int32_t groupId, double efficiencyModifier, double warmthModifier);

    std::shared_ptr<PersonalityGroupRow> get_group() const;
    std::shared_ptr<PersonalityGroupRow> set_group(std::shared_ptr<PersonalityGroupRow> row);

private:
    RowReference<PersonalityGroupRow> m_group;
};

} // namespace maid
