/*
 * Declares the text row, a keyed row whose single field, EN, holds its text as given.
 */
#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A named text.
class TextRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "TextRow" };

    explicit TextRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string EN;

    TextRow& init(int32_t id, std::string name, std::string EN);
};

} // namespace maid
