#pragma once

#include "game/core/Signal.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace maid {

class AssetRow;
class DBVOsModel;
class DebugUI;
class EstateProvider;
class GameControllers;
class HirelingProvider;
class KeyController;
class MaidProvider;
class MessageController;
class SaveGame;
class Saves;
class ScreenController;
class ScreenSwitcher;
class Settings;

// The service registry (the statics: the long-lived services, created once at start-up in
// the order below and never replaced) and the game's root display object, which builds and
// wires the game when it reaches the stage.
class Main : public pf::display::Sprite {
public:
    static std::shared_ptr<Settings> settings;
    static std::shared_ptr<Saves> saves;
    static std::shared_ptr<DBVOsModel> dbvos;
    static std::shared_ptr<ScreenController> screenController;
    static std::shared_ptr<HirelingProvider> hirelingProvider;
    static std::shared_ptr<MaidProvider> maidProvider;
    static std::shared_ptr<EstateProvider> estateProvider;

    // The data model, or a clear error when start-up has not made it yet.
    static DBVOsModel& dataModel();
    // The game being played: saves.activeGame, null when there is none.
    static std::shared_ptr<SaveGame> activeGame();

    // The asset row of that id, null when there is none.
    static std::shared_ptr<AssetRow> getAsset(int32_t id);

    // Adds the one Main to the stage, which runs its init at once.
    static std::shared_ptr<Main> main(const std::shared_ptr<pf::display::Stage>& stage);

    // Runs init when it is added to the stage.
    Main();
    ~Main() override;

    // Creates the registry and the controllers and sets them up in start-up's order, then
    // reads the settings at once and the saved games a second later.
    void init();

    // The debug exports (Control-B and Control-C): the colour-variation scripts of the hair and
    // outfit pictures, and the active game as JSON, on the trace output.
    void onRequestHairExportScript(const Dynamic& payload);
    void onRequestOutfitExportScript(const Dynamic& payload);
    void onRequestOutputSaveGame(const Dynamic& payload);

    std::shared_ptr<KeyController> keyController;
    std::shared_ptr<MessageController> messageController;
    // The save, load, active-game, time, purchase, estate-task, hiring, auto-save and transfer controllers.
    std::unique_ptr<GameControllers> gameControllers;
    std::shared_ptr<ScreenSwitcher> screenSwitcher;
    std::shared_ptr<DebugUI> debugUI;

private:
    void createControllers();
    void setupControllers();
    void subscribeDebugExports();
};

} // namespace maid
