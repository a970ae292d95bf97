#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>

namespace maid {

class IDBVOsModel;

// A row of a content table. The members that tables and saved models need of any row
// are declared here, so that every row class is bound to have them.
class IDBVORow : public pf::rt::Object {
public:
    virtual int32_t get_id() const = 0;
    // Gives the row the data model through which it resolves its references.
    virtual std::shared_ptr<IDBVOsModel> set_dbvos(std::shared_ptr<IDBVOsModel> dbvos) = 0;
};

} // namespace maid
