#pragma once

#include <memory>

namespace maid {

class ActiveGameController;
class AutoSaveController;
class EstateTaskController;
class HiringController;
class LoadController;
class PurchaseController;
class SaveController;
class TimeController;
class TransferController;

// The controllers of the game's rules and storage, made and set up in start-up's order. Start-up
// interleaves the shell's own: the key and screen controllers before setupStorage, the message
// controller between setupStorage and setupRules, the screen switcher after setupRules.
class GameControllers {
public:
    // The registry's services, in start-up's order: settings, saves, the data model, the screen
    // controller, then the hireling, maid and estate providers.
    static void createServices();
    // Drops them again, for runs that start up more than once (tests, benchmarks).
    static void releaseServices();

    // Makes the controllers, in start-up's order; nothing is heard until they are set up.
    GameControllers();

    // The save and load controllers with the registry's saves and settings (the load controller
    // also with the clock it moves), then the hireling provider with the data model.
    void setupStorage();
    // The active-game, time, purchase, estate-task, hiring, auto-save and transfer controllers;
    // the time controller starts its tick.
    void setupRules();
    // Reads the settings now and the saved games after a second, as the end of start-up does.
    void startLoading();

    const std::shared_ptr<SaveController> saveController;
    const std::shared_ptr<LoadController> loadController;
    const std::shared_ptr<ActiveGameController> activeGameController;
    const std::shared_ptr<TimeController> timeController;
    const std::shared_ptr<PurchaseController> purchaseController;
    const std::shared_ptr<EstateTaskController> estateTaskController;
    const std::shared_ptr<HiringController> hiringController;
    const std::shared_ptr<AutoSaveController> autoSaveController;
    const std::shared_ptr<TransferController> transferController;

    static constexpr double SAVED_GAMES_DELAY_SECONDS { 1.0 };
};

} // namespace maid
