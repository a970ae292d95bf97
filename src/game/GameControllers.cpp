/*
 * Creates and releases the static services that Main shares, and builds the game's controllers and
 * sets them up in two stages. createServices must run before setupStorage, because setupStorage
 * hands the registry's saves, settings and data model to the controllers and the hireling
 * provider. setupRules then wires the rule controllers. startLoading reads the settings at once
 * and schedules the saved games one second later.
 */
#include "game/GameControllers.h"

#include "game/Main.h"
#include "game/controller/ActiveGameController.h"
#include "game/controller/AutoSaveController.h"
#include "game/controller/EstateTaskController.h"
#include "game/controller/HiringController.h"
#include "game/controller/LoadController.h"
#include "game/controller/PurchaseController.h"
#include "game/controller/SaveController.h"
#include "game/controller/TimeController.h"
#include "game/controller/TransferController.h"
#include "game/core/ScreenController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/MaidProvider.h"
#include "platform/tween/Tweener.h"

namespace maid {

void GameControllers::createServices()
{
    Main::settings = std::make_shared<Settings>();
    Main::saves = std::make_shared<Saves>();
    Main::dbvos = DBVOsModel::create();
    Main::screenController = std::make_shared<ScreenController>();
    Main::hirelingProvider = std::make_shared<HirelingProvider>();
    Main::maidProvider = std::make_shared<MaidProvider>();
    Main::estateProvider = std::make_shared<EstateProvider>();
}

void GameControllers::releaseServices()
{
    // Released in the reverse of createServices's order.
    Main::estateProvider.reset();
    Main::maidProvider.reset();
    Main::hirelingProvider.reset();
    Main::screenController.reset();
    Main::dbvos.reset();
    Main::saves.reset();
    Main::settings.reset();
}

GameControllers::GameControllers()
    : saveController(std::make_shared<SaveController>())
    , loadController(std::make_shared<LoadController>())
    , activeGameController(std::make_shared<ActiveGameController>())
    , timeController(std::make_shared<TimeController>())
    , purchaseController(std::make_shared<PurchaseController>())
    , estateTaskController(std::make_shared<EstateTaskController>())
    , hiringController(std::make_shared<HiringController>())
    , autoSaveController(std::make_shared<AutoSaveController>())
    , transferController(std::make_shared<TransferController>())
{
}

void GameControllers::setupStorage()
{
    saveController->setup(Main::saves, Main::settings);
    loadController->setup(Main::saves, Main::settings);
    // The load controller also gets the clock it moves; the time controller exists from
    // construction, though it is set up only in setupRules.
    loadController->timeController = timeController;
    Main::hirelingProvider->setup(Main::dbvos);
}

void GameControllers::setupRules()
{
    activeGameController->setup();
    timeController->setup();
    purchaseController->setup();
    estateTaskController->setup();
    hiringController->setup();
    autoSaveController->setup();
    transferController->setup();
}

void GameControllers::startLoading()
{
    loadController->loadSettings();
    // The lambda holds its own shared pointer to the load controller, so the delayed load still
    // has it even if GameControllers is gone before the timer ends.
    pf::tween::timer(SAVED_GAMES_DELAY_SECONDS).onComplete([loader = loadController] { loader->loadGames(); });
}

} // namespace maid
