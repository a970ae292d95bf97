/*
 * Holds the static service registry and the root sprite that builds the game. Main::main adds a
 * new Main to the stage, and its added-to-stage listener runs init. init creates the services and
 * the controllers, sets them up in an order that interleaves the shell's controllers with the
 * stages of GameControllers, sizes the screen, adds the debug UI and subscribes the debug exports
 * before loading starts. The export handlers trace colour-variation scripts built from the data
 * model's type and colour tables, or the active game as JSON.
 */
#include "game/Main.h"

#include "game/GameControllers.h"
#include "game/controller/EventBus.h"
#include "game/controller/KeyController.h"
#include "game/controller/MessageController.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/core/PathTemplate.h"
#include "game/core/ScreenController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/MaidProvider.h"
#include "game/ui/DebugUI.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<Settings> Main::settings;
std::shared_ptr<Saves> Main::saves;
std::shared_ptr<DBVOsModel> Main::dbvos;
std::shared_ptr<ScreenController> Main::screenController;
std::shared_ptr<HirelingProvider> Main::hirelingProvider;
std::shared_ptr<MaidProvider> Main::maidProvider;
std::shared_ptr<EstateProvider> Main::estateProvider;

DBVOsModel& Main::dataModel()
{
    if (!dbvos)
        throw std::runtime_error("The data model is not set up yet.");
    return *dbvos;
}

// Null both before the saves exist and while no game is active.
std::shared_ptr<SaveGame> Main::activeGame() { return saves ? saves->activeGame : nullptr; }

std::shared_ptr<AssetRow> Main::getAsset(int32_t id)
{
    if (!dbvos)
        throw std::runtime_error("Cannot look up asset " + std::to_string(id) + ": the data model is not set up");
    return dbvos->ASSET->getRowCast(id);
}

namespace {

std::string numberText(int32_t value) { return pf::rt::formatInt(value); }
std::string numberText(double value) { return pf::rt::formatFloat(value); }

// The script that makes every picture type in every colour from its picture in the default
// colour: one command line per type and colour, under a heading per type.
template <class TypeRow, class ColourRow>
std::string colourVariationScript(const std::string& pathTemplate, const DBVOTable<TypeRow>& types,
    const DBVOTable<ColourRow>& colours, const std::string& word, const std::string& defaultColour)
{
    std::string script = "REM " + word + " colour variations\n";
    for (const auto& typeEntry : types.get_rowList()) {
        const auto& type = static_cast<const TypeRow&>(*typeEntry);
        std::string source
            = PathTemplate::fill(PathTemplate::replaceAll(pathTemplate, "img", "preprocess"), type.path, defaultColour);
        script += "\nREM " + word + " " + type.name + " colour variations\n";
        for (const auto& colourEntry : colours.get_rowList()) {
            const auto& colour = static_cast<const ColourRow&>(*colourEntry);
            std::string target = PathTemplate::fill(pathTemplate, type.path, colour.path);
            script += "php ./hue.php \"../assets/" + source + "\" \"../assets/" + target + "\" "
                + numberText(colour.hue) + " " + numberText(colour.sat) + " " + numberText(colour.brightness) + "\n";
        }
    }
    return script;
}

} // namespace

std::shared_ptr<Main> Main::main(const std::shared_ptr<pf::display::Stage>& stage)
{
    auto main = std::make_shared<Main>();
    stage->addChild(main);
    return main;
}

Main::Main()
{
    // init runs only once Main is on a stage, since setupControllers reads stage().
    addEventListener(
        pf::display::Event::ADDED_TO_STAGE, [this](const std::shared_ptr<pf::display::Event>&) { init(); });
}

Main::~Main() = default;

void Main::init()
{
    // Services come first, because setupControllers reads screenController and the setups read the
    // saves, settings and data model.
    GameControllers::createServices();
    createControllers();
    setupControllers();
    // Called only after the screen controller has been given its stage.
    screenController->updateScreenSize();
    debugUI = std::make_shared<DebugUI>(screenController);
    debugUI->setup();
    subscribeDebugExports();
    // Runs after every setup, so loading starts with all controllers in place.
    gameControllers->startLoading();
}

void Main::createControllers()
{
    keyController = std::make_shared<KeyController>();
    gameControllers = std::make_unique<GameControllers>();
    messageController = std::make_shared<MessageController>();
    screenSwitcher = std::make_shared<ScreenSwitcher>();
}

void Main::setupControllers()
{
    // The stage's own shared pointer, cast back to Stage, for the controllers that take it.
    auto ownStage = std::static_pointer_cast<pf::display::Stage>(stage()->shared_from_this());
    keyController->setup(ownStage);
    screenController->setup(ownStage);
    gameControllers->setupStorage();
    // Needs the screen controller set up just above; the message controller sits between the
    // storage and rule stages.
    messageController->setup(screenController);
    gameControllers->setupRules();
    screenSwitcher->setup();
}

void Main::subscribeDebugExports()
{
    // shared_from_this works here because Main::main made Main with make_shared.
    auto self = std::static_pointer_cast<Main>(shared_from_this());
    // One request triggers both the hair script and the outfit script.
    EventBus::requestAssetExportScripts.add(Listener::method(self, &Main::onRequestHairExportScript));
    EventBus::requestAssetExportScripts.add(Listener::method(self, &Main::onRequestOutfitExportScript));
    EventBus::requestOutputSaveGame.add(Listener::method(self, &Main::onRequestOutputSaveGame));
}

void Main::onRequestHairExportScript(const Dynamic&)
{
    auto& model = dataModel();
    // dataModel throws while no model exists, instead of reading a null table.
    PF_TRACE(colourVariationScript(
        PathTemplate::get(PathTemplate::HAIR), *model.HAIR_TYPE, *model.HAIR_COLOUR, "Hair", "lightbrown"));
}

void Main::onRequestOutfitExportScript(const Dynamic&)
{
    auto& model = dataModel();
    PF_TRACE(colourVariationScript(
        PathTemplate::get(PathTemplate::OUTFIT), *model.OUTFIT_TYPE, *model.OUTFIT_COLOUR, "Outfit", "orange"));
}

void Main::onRequestOutputSaveGame(const Dynamic&)
{
    // Null when no saves exist or no game is active; either way only a notice is traced.
    auto game = activeGame();
    if (!game) {
        PF_TRACE("No game is being played: there is nothing to print.");
        return;
    }
    PF_TRACE(pf::rt::toJson(game->serialize()));
}

} // namespace maid
