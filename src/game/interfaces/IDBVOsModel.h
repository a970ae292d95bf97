#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace maid {

class IDBVORow;

// The data model as rows and tables see it: finds any row by its row type and id.
class IDBVOsModel : public pf::rt::Object {
public:
    // The row of that id in the table whose rows are of the class named `rowType`
    // (its exact short name, such as "SkillRow"); null when there is no such table or row.
    virtual std::shared_ptr<IDBVORow> retrieve(int32_t id, std::string_view rowType) const = 0;
};

} // namespace maid
