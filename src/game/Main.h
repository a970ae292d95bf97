#pragma once

#include <cstdint>
#include <memory>

namespace maid {

class AssetRow;
class DBVOsModel;

// The service registry: the long-lived services, created once at start-up in the order
// below and never replaced.
class Main {
public:
    // settings and saves are created here, before the data model.
    static std::shared_ptr<DBVOsModel> dbvos;
    // screenController, hirelingProvider, maidProvider and estateProvider follow, in that order.

    // The asset row of that id, null when there is none.
    static std::shared_ptr<AssetRow> getAsset(int32_t id);
};

} // namespace maid
