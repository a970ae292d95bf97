#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace maid {

class IDBVORow;
class IDBVOsModel;

// A content table as the data model sees it.
class IDBVOTable : public pf::rt::Object {
public:
    // The first row with that id, or null.
    virtual std::shared_ptr<IDBVORow> getRow(int32_t id) const = 0;
    // The short name of the table's row class ("SkillRow"), the key of the data model's lookup.
    virtual std::string_view get_rowType() const = 0;
    virtual std::shared_ptr<IDBVOsModel> set_dbvos(std::shared_ptr<IDBVOsModel> dbvos) = 0;
};

} // namespace maid
