/*
 * Declares the string constant row, a keyed row carrying one text value; its ROW_TYPE names it
 * when rows are looked up through the data model.
 */
#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A named text.
class StringConstantRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "StringConstantRow" };

    explicit StringConstantRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string value;

    StringConstantRow& init(int32_t id, std::string name, std::string value);
};

} // namespace maid
