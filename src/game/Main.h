#pragma once

#include <cstdint>
#include <memory>

namespace maid {

class AssetRow;
class DBVOsModel;
class EstateProvider;
class MaidProvider;
class SaveGame;
class Saves;

// The service registry: the long-lived services, created once at start-up in the order
// below and never replaced.
class Main {
public:
    // settings is created here, before saves.
    static std::shared_ptr<Saves> saves;
    static std::shared_ptr<DBVOsModel> dbvos;
    // screenController and hirelingProvider follow, in that order.
    static std::shared_ptr<MaidProvider> maidProvider;
    static std::shared_ptr<EstateProvider> estateProvider;

    // The data model, or a clear error when start-up has not made it yet.
    static DBVOsModel& dataModel();
    // The game being played: saves.activeGame, null when there is none.
    static std::shared_ptr<SaveGame> activeGame();

    // The asset row of that id, null when there is none.
    static std::shared_ptr<AssetRow> getAsset(int32_t id);
};

} // namespace maid
