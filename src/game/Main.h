#pragma once

#include <cstdint>
#include <memory>

namespace maid {

class AssetRow;
class DBVOsModel;
class EstateProvider;
class HirelingProvider;
class MaidProvider;
class SaveGame;
class Saves;
class Settings;

// The service registry: the long-lived services, created once at start-up in the order
// below and never replaced.
class Main {
public:
    static std::shared_ptr<Settings> settings;
    static std::shared_ptr<Saves> saves;
    static std::shared_ptr<DBVOsModel> dbvos;
    // screenController is created here, before hirelingProvider.
    static std::shared_ptr<HirelingProvider> hirelingProvider;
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
