#pragma once

#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

class DBVOsModel;

// A provider that draws on the data model.
class BaseProvider : public pf::rt::Object {
public:
    std::shared_ptr<DBVOsModel> dbvos; // null until setup

    virtual ~BaseProvider() = default;
    virtual void setup(std::shared_ptr<DBVOsModel> model);

protected:
    // The data model, or a clear error when setup has not run.
    DBVOsModel& requireModel() const;
};

} // namespace maid
