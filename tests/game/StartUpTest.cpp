// Start-up on the headless backend: the registry and the controllers made and set up in their
// order, the stores read at their times, the debug exports, the exit request and a failed start;
// the saves store across starts.
#include "game/ApplicationMain.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/assets/PackagedAssets.h"
#include "game/controller/ActiveGameController.h"
#include "game/controller/AutoSaveController.h"
#include "game/controller/EstateTaskController.h"
#include "game/controller/EventBus.h"
#include "game/controller/GameStores.h"
#include "game/controller/HiringController.h"
#include "game/controller/KeyController.h"
#include "game/controller/LoadController.h"
#include "game/controller/MessageController.h"
#include "game/controller/PurchaseController.h"
#include "game/controller/SaveController.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/controller/TimeController.h"
#include "game/controller/TransferController.h"
#include "game/core/ScreenController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/MaidProvider.h"
#include "game/screens/IntroScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/TemporaryDataHome.h"
#include "game/ui/DebugUI.h"
#include "game/ui/MessageUI.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/ProcessExit.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/SharedObject.h"
#include "support/WithoutRootsRights.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace maid {
namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { EventBus::removeAllListeners(); }
    void TearDown() override
    {
        EventBus::removeAllListeners();
        GameControllers::releaseServices();
    }

    void startUp() { main = std::static_pointer_cast<Main>(app.stage()->getChildAt(0)); }
    void storeSettings(bool scaleToFit, bool showDebugInfo = false)
    {
        auto store = pf::store::SharedObject::getLocal("net.vorrelt.games.maid.settings");
        Settings stored;
        stored.scaleToFit = scaleToFit;
        stored.showDebugInfo = showDebugInfo;
        store->data.asRecord()["settings"] = stored.serialize();
        store->flush();
    }
    // The trace lines printed while `act` runs, each without its "Main.cpp:<line>: " prefix.
    template <class Act> std::vector<std::string> tracesOf(Act act)
    {
        ::testing::internal::CaptureStdout();
        act();
        std::string printed = ::testing::internal::GetCapturedStdout();
        std::vector<std::string> traces;
        std::regex prefix("Main\\.cpp:[0-9]+: ");
        std::vector<std::pair<size_t, size_t>> found; // where each prefix starts and ends
        for (std::sregex_iterator it(printed.begin(), printed.end(), prefix), end; it != end; ++it) {
            size_t at = size_t(it->position());
            if (at == 0 || printed[at - 1] == '\n')
                found.emplace_back(at, at + size_t(it->length()));
        }
        for (size_t i = 0; i < found.size(); ++i) {
            size_t next = i + 1 < found.size() ? found[i + 1].first : printed.size();
            traces.push_back(printed.substr(found[i].second, next - found[i].second));
        }
        return traces;
    }

    test::TemporaryDataHome home;
    pf::app::HeadlessApp app { 1920, 1080 };
    std::shared_ptr<Main> main;
};

TEST_F(StartUpTest, TheRegistryAndTheControllersAreMadeAndTheBusSubscribedInStartUpOrder)
{
    ApplicationMain::onLoaded(app.stage());
    startUp();
    ASSERT_TRUE(main);
    EXPECT_TRUE(Main::settings && Main::saves && Main::dbvos && Main::screenController && Main::hirelingProvider
        && Main::maidProvider && Main::estateProvider);
    auto& stageChildren = app.stage()->children();
    ASSERT_EQ(stageChildren.size(), 3u); // Main, then the screen controller's fill and zoom container
    EXPECT_EQ(stageChildren[1], Main::screenController->get_backgroundFill());
    EXPECT_EQ(stageChildren[2], Main::screenController->get_zoomContainer());
    EXPECT_EQ(Main::screenController->get_activeScreen(), main->screenSwitcher->screenIntro); // with no request

    const auto& c = *main->gameControllers;
    auto screens = Main::screenController;
    auto asActive = [](auto controller) { return std::static_pointer_cast<ActiveGameController>(controller); };
    struct Expected {
        const char* name;
        const Signal& signal;
        std::vector<Listener> listeners;
    };
    const Expected expected[] = {
        { "requestGlobalKeyHandle", EventBus::requestGlobalKeyHandle,
            { Listener::method(main->keyController, &KeyController::onRequestGlobalKeyHandle) } },
        { "requestNextScreen", EventBus::requestNextScreen,
            { Listener::method(screens, &ScreenController::onRequestNextScreen) } },
        { "requestLastScreen", EventBus::requestLastScreen,
            { Listener::method(screens, &ScreenController::onRequestLastScreen) } },
        { "requestScreenColourChange", EventBus::requestScreenColourChange,
            { Listener::method(screens, &ScreenController::onRequestScreenColourChange) } },
        { "keyUp", EventBus::keyUp, { Listener::method(screens, &ScreenController::onKeyAction) } },
        { "loadGameSettingsComplete", EventBus::loadGameSettingsComplete,
            { Listener::method(screens, &ScreenController::onGameSettingsLoaded),
                Listener::method(main->debugUI, &DebugUI::onLoadGameSettingsComplete) } },
        { "loadGameDataComplete", EventBus::loadGameDataComplete,
            { Listener::method(main->screenSwitcher->screenIntro, &IntroScreen::onLoadGameDataEvent),
                Listener::method(main->debugUI, &DebugUI::onLoadGameDataComplete) } },
        { "changeDisplayOfDebugInfo", EventBus::changeDisplayOfDebugInfo,
            { Listener::method(main->debugUI, &DebugUI::onChangeDisplayOfDebugInfo) } },
        { "changeDisplayScaling", EventBus::changeDisplayScaling,
            { Listener::method(screens, &ScreenController::onChangeDisplayScaling) } },
        { "requestSettingsSave", EventBus::requestSettingsSave,
            { Listener::method(c.saveController, &SaveController::onRequestSettingsSave) } },
        { "requestAutoSave", EventBus::requestAutoSave,
            { Listener::method(c.saveController, &SaveController::onRequestAutoSave) } },
        { "requestSaveInSlot", EventBus::requestSaveInSlot,
            { Listener::method(c.saveController, &SaveController::onRequestSaveInSlot) } },
        { "requestClearAllSaves", EventBus::requestClearAllSaves,
            { Listener::method(c.saveController, &SaveController::onRequestClearAllSaves) } },
        { "requestLoadSaveGame", EventBus::requestLoadSaveGame,
            { Listener::method(c.loadController, &LoadController::onRequestLoadSaveGame) } },
        { "requestMessageShow", EventBus::requestMessageShow,
            { Listener::method(main->messageController, &MessageController::onRequestMessageShow) } },
        { "activeGameChanged", EventBus::activeGameChanged,
            { Listener::method(c.activeGameController, &ActiveGameController::onActiveGameChanged),
                Listener::method(c.timeController, &TimeController::registerGameDate),
                Listener::method(asActive(c.estateTaskController), &ActiveGameController::onActiveGameChanged),
                Listener::method(asActive(c.hiringController), &ActiveGameController::onActiveGameChanged),
                Listener::method(main->screenSwitcher, &ScreenSwitcher::onActiveGameChanged) } },
        { "requestIntroScreen", EventBus::requestIntroScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestIntroScreen) } },
        { "requestContinueScreen", EventBus::requestContinueScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestContinueScreen) } },
        { "requestVariationsScreen", EventBus::requestVariationsScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestVariationScreen) } },
        { "requestLoadGameScreen", EventBus::requestLoadGameScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestLoadGameScreen) } },
        { "requestSaveGameScreen", EventBus::requestSaveGameScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestSaveGameScreen) } },
        { "requestSettingsScreen", EventBus::requestSettingsScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestSettingsScreen) } },
        { "requestSelectCharacterScreen", EventBus::requestSelectCharacterScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestSelectCharacterScreen) } },
        { "requestShieldSelectScreen", EventBus::requestShieldSelectScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestShieldSelectScreen) } },
        { "requestHiringScreen", EventBus::requestHiringScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestHiringScreen) } },
        { "requestGamePause", EventBus::requestGamePause,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestGamePause) } },
        { "requestFreezeTime", EventBus::requestFreezeTime,
            { Listener::method(c.timeController, &TimeController::onRequestFreezeTime) } },
        { "requestNormalTime", EventBus::requestNormalTime,
            { Listener::method(c.timeController, &TimeController::onRequestNormalTime) } },
        { "newGameStarted", EventBus::newGameStarted,
            { Listener::method(c.timeController, &TimeController::registerGameDate),
                Listener::method(c.hiringController, &HiringController::onNewGameStarted) } },
        { "requestPurchaseEstateAt", EventBus::requestPurchaseEstateAt,
            { Listener::method(c.purchaseController, &PurchaseController::onRequestPurchaseEstateAt) } },
        { "dayChange", EventBus::dayChange,
            { Listener::method(c.estateTaskController, &EstateTaskController::onDayChange) } },
        { "timeAdvanced", EventBus::timeAdvanced,
            { Listener::method(c.estateTaskController, &EstateTaskController::onTimeAdvanced) } },
        { "hiringChanged", EventBus::hiringChanged,
            { Listener::method(c.estateTaskController, &EstateTaskController::onHiringChanged) } },
        { "requestMonthlyTaskTotalRefresh", EventBus::requestMonthlyTaskTotalRefresh,
            { Listener::method(c.estateTaskController, &EstateTaskController::onRequestMonthlyTaskTotalRefresh) } },
        { "requestHireMaid", EventBus::requestHireMaid,
            { Listener::method(c.hiringController, &HiringController::onRequestHireMaid) } },
        { "requestFireMaid", EventBus::requestFireMaid,
            { Listener::method(c.hiringController, &HiringController::onRequestFireMaid) } },
        { "monthChange", EventBus::monthChange,
            { Listener::method(c.hiringController, &HiringController::onMonthChange),
                Listener::method(c.autoSaveController, &AutoSaveController::onMonthChange) } },
        { "requestTransferMaidToCurrentEstate", EventBus::requestTransferMaidToCurrentEstate,
            { Listener::method(c.transferController, &TransferController::onRequestTransferMaidToCurrentEstate) } },
        { "requestNewGame", EventBus::requestNewGame,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestNewGame) } },
        { "requestExit", EventBus::requestExit,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestExit) } },
        { "requestPersonalityScreen", EventBus::requestPersonalityScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestPersonalityScreen) } },
        { "requestEstateScreen", EventBus::requestEstateScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestEstateScreen) } },
        { "requestMapScreen", EventBus::requestMapScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestMapScreen) } },
        { "requestMaidListScreen", EventBus::requestMaidListScreen,
            { Listener::method(main->screenSwitcher, &ScreenSwitcher::onRequestMaidListScreen) } },
        { "requestAssetExportScripts", EventBus::requestAssetExportScripts,
            { Listener::method(main, &Main::onRequestHairExportScript),
                Listener::method(main, &Main::onRequestOutfitExportScript) } },
        { "requestOutputSaveGame", EventBus::requestOutputSaveGame,
            { Listener::method(main, &Main::onRequestOutputSaveGame) } },
    };
    size_t subscriptions = 0;
    for (const Expected& e : expected) {
        EXPECT_TRUE(e.signal.listeners() == e.listeners) << e.name;
        subscriptions += e.listeners.size();
    }
    size_t onTheBus = 0;
    for (Signal* signal : EventBus::all())
        onTheBus += signal->listenerCount();
    // Nothing else is subscribed but the title screen's four posing maids, on the play-time switch.
    EXPECT_EQ(EventBus::playTimeChanged.listenerCount(), 4u);
    EXPECT_EQ(onTheBus, subscriptions + 4);
}

TEST_F(StartUpTest, SettingsAreReadAtOnceAndSavedGamesASecondLater)
{
    storeSettings(true);
    std::vector<std::pair<std::string, int64_t>> loaded;
    EventBus::loadGameSettingsComplete.add(
        Listener([&](const Dynamic&) { loaded.emplace_back("settings", pf::rt::getTimer()); }));
    EventBus::loadGameDataComplete.add(Listener([&](const Dynamic& saves) {
        EXPECT_EQ(saves.as<Saves>(), Main::saves);
        loaded.emplace_back("saves", pf::rt::getTimer());
    }));
    ApplicationMain::onLoaded(app.stage());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], (std::pair<std::string, int64_t> { "settings", 0 }));
    EXPECT_TRUE(Main::settings->scaleToFit);
    EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), 1.0); // zooming to fit from 1:1

    app.step(23); // 958 ms
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), 2.0); // 1920 wide: twice the screen
    app.step(); // 1000 ms
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], (std::pair<std::string, int64_t> { "saves", 1000 }));
}

TEST_F(StartUpTest, TheDebugOverlayAndTheNoticesAreLayersOfTheScreensOfStartUp)
{
    storeSettings(false, true);
    ApplicationMain::onLoaded(app.stage());
    startUp();
    auto overlay = main->debugUI;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->screenController, Main::screenController);
    const auto& layers = Main::screenController->get_zoomContainer()->children();
    EXPECT_EQ(layers.back(), overlay->artwork); // shown as soon as the settings are read

    EventBus::requestMessageShow.dispatch("Welcome back master!");
    auto box = main->messageController->get_messageDisplay()->artwork;
    EXPECT_EQ(layers.back(), box);

    app.step(24); // the saved games are read at 1000 ms
    EXPECT_EQ(overlay->saves, Main::saves);
    EXPECT_EQ(overlay->topLeftText->text(), "");
    app.step(); // the first refresh
    const std::string& report = overlay->topLeftText->text();
    EXPECT_EQ(report.rfind("SIZE  1920x1080\nSCALE 1\nFPS   23.1 / 24\nVERSION 0.1.0\n", 0), 0u) << report;
    EXPECT_NE(report.find("\nKEY WAIT\nSAVE CREATED "), std::string::npos) << report;
    EXPECT_EQ(layers.back(), overlay->artwork); // back above the notice
}

TEST_F(StartUpTest, ControlBPrintsTheHairThenTheOutfitScriptAndControlCTheActiveGame)
{
    ApplicationMain::onLoaded(app.stage());
    startUp(); // keys reach the global keys through the title screen, shown at start-up

    auto scripts = tracesOf([&] { app.pressKey('B', 0, true); });
    ASSERT_EQ(scripts.size(), 2u);
    std::string hair = scripts[0];
    size_t hairTypes = Main::dbvos->HAIR_TYPE->get_rowList().size();
    size_t hairColours = Main::dbvos->HAIR_COLOUR->get_rowList().size();
    EXPECT_EQ(hair.rfind("REM Hair colour variations\n", 0), 0u) << hair;
    // The trace ends each text with a line feed of its own.
    EXPECT_EQ(size_t(std::count(hair.begin(), hair.end(), '\n')), 1 + hairTypes * (2 + hairColours) + 1);

    std::string outfit = scripts[1];
    const std::string outfitStart = "REM Outfit colour variations\n"
                                    "\n"
                                    "REM Outfit None colour variations\n"
                                    "php ./hue.php \"../assets/preprocess/outfit/outfit_orange_underwear.png\" "
                                    "\"../assets/img/outfit/outfit_blue_underwear.png\" 180 0 -5\n"
                                    "php ./hue.php \"../assets/preprocess/outfit/outfit_orange_underwear.png\" "
                                    "\"../assets/img/outfit/outfit_green_underwear.png\" 90 -35 -35\n";
    const std::string outfitEnd = "php ./hue.php \"../assets/preprocess/outfit/outfit_orange_short.png\" "
                                  "\"../assets/img/outfit/outfit_purple_short.png\" -120 -20 -35\n\n";
    EXPECT_EQ(outfit.substr(0, outfitStart.size()), outfitStart);
    ASSERT_GE(outfit.size(), outfitEnd.size());
    EXPECT_EQ(outfit.substr(outfit.size() - outfitEnd.size()), outfitEnd);
    EXPECT_EQ(std::count(outfit.begin(), outfit.end(), '\n'), 1 + 3 * (2 + 5) + 1);
    EXPECT_NE(outfit.find("\nREM Outfit Long Dress colour variations\n"), std::string::npos);

    EXPECT_TRUE(tracesOf([&] { app.pressKey('B'); }).empty()); // B without Control does nothing

    auto none = tracesOf([&] { app.pressKey('C', 0, true); });
    EXPECT_EQ(none, (std::vector<std::string> { "No game is being played: there is nothing to print.\n" }));
    Main::saves->activeGame = std::make_shared<SaveGame>();
    auto printed = tracesOf([&] { app.pressKey('C', 0, true); });
    ASSERT_EQ(printed.size(), 1u);
    const std::string& json = printed[0];
    EXPECT_EQ(json.rfind("{\"dateCreated\":\"", 0), 0u) << json;
    EXPECT_NE(json.find(",\"estates\":[],\"gameDate\":\"1:1:1:1:1\",\"hiredMaids\":[],"), std::string::npos) << json;
    EXPECT_EQ(json.substr(json.size() - 2), "}\n"); // compact: one line
}

struct ExitCalled {
    int status;
};

TEST_F(StartUpTest, TheExitRequestEndsTheProcessWithStatus200)
{
    ApplicationMain::onLoaded(app.stage());
    auto replaced = pf::rt::setExitHandler([](int status) { throw ExitCalled { status }; });
    auto button = std::make_shared<pf::display::Sprite>();
    try {
        EventBus::requestExit.dispatch(button);
        ADD_FAILURE() << "the exit request must end the process";
    } catch (const ExitCalled& exit) {
        EXPECT_EQ(exit.status, 200);
    }
    pf::rt::setExitHandler(replaced);
}

// The title and text of each message box a start-up showed.
using ShownErrors = std::vector<std::pair<std::string, std::string>>;

ApplicationMain::ShowError keepingShownErrors(ShownErrors& shown)
{
    return [&shown](const std::string& title, const std::string& text) { shown.emplace_back(title, text); };
}

TEST(StartUpFailure, AnErrorEscapingStartUpIsPrintedOnStandardErrorAndTheProgramFails)
{
    test::TemporaryDataHome home { test::TemporaryDataHome::Claim::NONE };
    ShownErrors shown;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int status = ApplicationMain::main(
        QUENMOOR_ASSET_DIR,
        [](const WindowRequest&, const auto&) { throw std::runtime_error("Cannot open the window: no display"); },
        keepingShownErrors(shown));
    std::string errors = ::testing::internal::GetCapturedStderr();
    std::string printed = ::testing::internal::GetCapturedStdout();
    pf::assets::Assets::setLibrary(nullptr);
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_EQ(errors, "Error : Cannot open the window: no display\n");
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(shown.empty()) << "no box where the window system failed";
}

// Two copies on one saves folder would each write their own slots over the other's. A copy
// started from a desktop launcher has no standard error to read: it says why in a box too.
TEST(StartUpFailure, ASecondCopyOnTheSameSavesRefusesBeforeItsWindowOpens)
{
    test::TemporaryDataHome home { test::TemporaryDataHome::Claim::NONE };
    auto firstCopy = pf::store::SharedObject::claimFolder();
    ASSERT_TRUE(firstCopy);
    bool windowOpened = false;
    ShownErrors shown;
    ::testing::internal::CaptureStderr();
    int status = ApplicationMain::main(
        QUENMOOR_ASSET_DIR, [&](const WindowRequest&, const auto&) { windowOpened = true; }, keepingShownErrors(shown));
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_FALSE(windowOpened);
    const std::string refusal = "Quenmoor is already running with the saved games in "
        + pf::store::SharedObject::folder().string() + ". Only one copy can use them at a time.";
    EXPECT_EQ(errors, "Error : " + refusal + "\n");
    EXPECT_EQ(shown, (ShownErrors { { "Quenmoor", refusal } }));

    firstCopy.reset();
    EXPECT_EQ(
        ApplicationMain::main(QUENMOOR_ASSET_DIR, [&](const WindowRequest&, const auto&) { windowOpened = true; }),
        EXIT_SUCCESS);
    EXPECT_TRUE(windowOpened) << "once the first copy has ended";
    pf::assets::Assets::setLibrary(nullptr);
}

namespace fs = std::filesystem;

class SavedGamesAcrossStartsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        stop();
        pf::assets::Assets::setLibrary(nullptr);
    }

    // Starts the game as the program does, claiming the saves folder, on a stage of its own, and
    // lets it read the saved games; the notices and the trace of the run so far are kept.
    void start()
    {
        stop();
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(test::packagedAssets().folder()));
        claim = pf::store::SharedObject::claimFolder();
        ASSERT_TRUE(claim);
        run([this] { openWindow(); });
    }
    // What the program does once its window is open: the game is added to its stage (here one
    // of its own) and reads the saved games; the notices are kept from then on.
    void openWindow()
    {
        app = std::make_unique<pf::app::HeadlessApp>();
        ApplicationMain::onLoaded(app->stage());
        EventBus::requestMessageShow.add(Listener([this](const Dynamic& text) { notices.push_back(text.describe()); }));
        app->stepSeconds(1.1);
    }
    // Starts the game as the program starts it. Once its window is open and the saved games are
    // read, a second copy is started on the same saves, and then the first saves a new game in
    // slot 1. Gives whether the second was refused before its window opened and the first saved;
    // says on standard error what did not hold.
    bool firstCopySavesWhileASecondIsRefused()
    {
        std::string failures;
        int first = ApplicationMain::main(test::packagedAssets().folder(), [&](const WindowRequest&, const auto&) {
            openWindow();
            bool secondWindow = false;
            ::testing::internal::CaptureStderr();
            int second = ApplicationMain::main(
                QUENMOOR_ASSET_DIR, [&](const WindowRequest&, const auto&) { secondWindow = true; });
            std::string refusal = ::testing::internal::GetCapturedStderr();
            if (second != EXIT_FAILURE || secondWindow
                || refusal.find("Only one copy can use them at a time.") == std::string::npos)
                failures += "The second copy was not refused: " + refusal + "\n";
            // A saves folder that may only be read is made writable again first.
            fs::permissions(home.folder(), fs::perms::owner_write, fs::perm_options::add);
            newGame();
            EventBus::requestSaveInSlot.dispatch(1);
            if (!fs::exists(savesFile()) || slotsInFile().size() < 2 || !slotsInFile()[1].isRecord())
                failures += "The first copy did not save.\n";
        });
        if (first != EXIT_SUCCESS)
            failures += "The first copy did not start.\n";
        stop();
        std::fprintf(stderr, "%s", failures.c_str());
        return failures.empty();
    }
    void stop()
    {
        EventBus::removeAllListeners();
        GameControllers::releaseServices();
        app.reset();
        claim.reset();
        notices.clear();
        traced.clear();
    }
    // Runs `act`, adding what it prints on either stream to `traced`.
    void run(const std::function<void()>& act)
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        auto keepPrinted = [this] {
            traced += ::testing::internal::GetCapturedStdout();
            traced += ::testing::internal::GetCapturedStderr();
        };
        try {
            act();
        } catch (...) {
            keepPrinted();
            throw;
        }
        keepPrinted();
    }
    // A new game owning the household at Brides Bay, where maids can be hired.
    void newGame()
    {
        EventBus::requestNewGame.dispatch();
        EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(test::BRIDES_BAY));
        EventBus::newGameStarted.dispatch(Main::saves->activeGame);
    }
    // A hire from an agency's screen, which the game follows with an auto-save.
    void hire(const std::string& name)
    {
        EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0));
        auto maid = std::make_shared<Maid>();
        maid->name = name;
        EventBus::requestHireMaid.dispatch(maid);
    }

    fs::path savesFile() const { return home.folder() / (std::string(GameStores::SAVES) + ".sol"); }
    static std::string readFile(const fs::path& file)
    {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
    // The slots of the saves file, decoded as the next start reads them.
    std::vector<Dynamic> slotsInFile() const
    {
        return pf::serial::Unserializer::run(readFile(savesFile()))
            .field(GameStores::SAVES_KEY)
            .field("slots")
            .asArray();
    }
    std::vector<fs::path> backups() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(home.folder())) {
            if (entry.path().filename().string().find(".sol.bad") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    test::TemporaryDataHome home { test::TemporaryDataHome::Claim::NONE };
    std::shared_ptr<pf::store::FolderLock> claim;
    std::unique_ptr<pf::app::HeadlessApp> app;
    std::vector<std::string> notices;
    std::string traced;
};

// A saves file that cannot be opened at start (here a folder in its place) is mended while the
// game runs: the first write after that, a save or an auto-save, keeps every slot of the file
// but the one it writes. Before the mending, saves are refused and the file stays as it is.
TEST_F(SavedGamesAcrossStartsTest, AStoreUnreadableAtStartKeepsEverySlotWhenWrittenOnceMended)
{
    struct Case {
        const char* firstWrite;
        std::function<void()> write;
        size_t slotWritten;
    };
    const Case cases[] = {
        { "a save into slot 3", [] { EventBus::requestSaveInSlot.dispatch(3); }, 3 },
        { "the auto-save after a hire", [this] { hire("Bea Hale"); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstWrite);
        fs::remove_all(home.folder());
        start();
        newGame();
        run([this] {
            hire("Ann Reed");
            EventBus::requestSaveInSlot.dispatch(2);
        });
        std::vector<Dynamic> before = slotsInFile();
        ASSERT_EQ(before.size(), 3u);
        ASSERT_TRUE(before[0].isRecord() && before[2].isRecord());

        fs::path aside = savesFile().string() + ".aside";
        fs::rename(savesFile(), aside);
        fs::create_directories(savesFile() / "inside");
        start();
        EXPECT_EQ(
            notices, std::vector<std::string> { "Could not read the saved games: the saves file cannot be opened." });
        EXPECT_NE(traced.find(savesFile().string() + ": Is a directory"), std::string::npos) << traced;
        EXPECT_TRUE(Main::saves->get_saveSlots().empty());

        newGame();
        notices.clear();
        run([] { EventBus::requestSaveInSlot.dispatch(1); });
        EXPECT_EQ(notices, std::vector<std::string> { "The game was not saved: the saves file cannot be opened." });
        EXPECT_TRUE(fs::is_directory(savesFile() / "inside"));
        EXPECT_TRUE(Main::saves->get_saveSlots().empty());

        fs::remove_all(savesFile());
        fs::rename(aside, savesFile());
        notices.clear();
        run(c.write);
        std::vector<Dynamic> after = slotsInFile();
        ASSERT_GE(after.size(), 3u);
        EXPECT_TRUE(after[c.slotWritten].isRecord());
        for (size_t slot : { 0, 2 }) {
            if (slot != c.slotWritten) {
                EXPECT_EQ(after[slot], before[slot]) << "slot " << slot;
            }
        }
        EXPECT_TRUE(after[1].isNull()) << "the refused save left nothing";
        EXPECT_TRUE(backups().empty());
        ASSERT_GT(Main::saves->get_saveSlots().size(), 2u);
        EXPECT_TRUE(Main::saves->get_saveSlots()[2]) << "the slots of the file are the game's again";
    }
}

// Slot 1 holds a game the game cannot read. Every start says so; the one backup made at the
// first start is enough for the next ones, even after an auto-save changed the file. Clearing
// all saves clears that slot too, and its bytes stay in the backup.
TEST_F(SavedGamesAcrossStartsTest, ADamagedSlotIsBackedUpOnceAndClearAllSavesClearsIt)
{
    const std::string damagedSlot = "oy8:gameDatey9:1%3A2%3A3y8:saveNamey3:oldg";
    fs::create_directories(home.folder());
    std::ofstream(savesFile(), std::ios::binary) << "oy5:savesoy5:slotsan" + damagedSlot + "hgg";
    const std::string notice = "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad.";
    for (int startNumber = 1; startNumber <= 3; ++startNumber) {
        SCOPED_TRACE(startNumber);
        start();
        EXPECT_EQ(notices, std::vector<std::string> { notice });
        ASSERT_EQ(backups().size(), 1u);
        EXPECT_NE(traced.find("Kept as " + backups()[0].string()), std::string::npos) << traced;
        if (startNumber == 2) {
            newGame();
            run([this] { hire("Ann Reed"); });
            EXPECT_EQ(slotsInFile()[1], pf::serial::Unserializer::run(damagedSlot));
        }
    }
    fs::path backup = backups()[0];
    std::string backedUp = readFile(backup);
    EXPECT_NE(backedUp.find(damagedSlot), std::string::npos);

    EventBus::requestClearAllSaves.dispatch();
    for (const Dynamic& slot : slotsInFile())
        EXPECT_TRUE(slot.isNull());
    start();
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_EQ(backups(), std::vector<fs::path> { backup });
    EXPECT_EQ(readFile(backup), backedUp);
}

// Whatever stands at the place of the old lock file, and even where the saves folder may only be
// read, the lock is had: it is the folder's own. The first copy starts and saves; a second one on
// the same folder is refused. Checked as a user to whom file permissions apply; the lock file of
// mode 000 is another user's (root's) where that is possible.
TEST_F(SavedGamesAcrossStartsTest, OneCopyAtATimeWhateverStandsInTheSavesFolder)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> make;
    };
    auto lockFileWith = [](fs::perms permissions) {
        return [permissions](const fs::path& folder) {
            std::ofstream(folder / "lock") << "";
            fs::permissions(folder / "lock", permissions);
        };
    };
    const Case cases[] = {
        { "the lock file a folder",
            [](const fs::path& folder) { fs::create_directories(folder / "lock" / "inside"); } },
        { "the lock file a link to itself",
            [](const fs::path& folder) { fs::create_symlink("lock", folder / "lock"); } },
        { "the lock file a link to nothing",
            [](const fs::path& folder) { fs::create_symlink("gone/lock", folder / "lock"); } },
        { "the lock file unreadable", lockFileWith(fs::perms::none) },
        { "the lock file read-only",
            lockFileWith(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read) },
        { "the folder read-only without a lock file",
            [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home.root() / ApplicationMain::COMPANY);
        fs::create_directories(home.folder());
        for (const fs::path& folder : { home.root(), home.root() / ApplicationMain::COMPANY, home.folder() })
            ::test::handToTheCheckingUser(folder);
        c.make(home.folder());
        EXPECT_TRUE(::test::holdsWithoutRootsRights([this] { return firstCopySavesWhileASecondIsRefused(); }));
    }
}

// A damaged saves file that cannot be moved aside: a link into a folder that may only be read, or
// a file in a saves folder that may only be read. Every start, and every opening of the save and
// the load screens, says so, naming the copy kept beside the link; three starts make that one copy
// and no other. Checked as a user to whom file permissions apply.
TEST_F(SavedGamesAcrossStartsTest, ADamagedSavesFileThatCannotBeMovedAsideIsCopiedOnceAndSaidSo)
{
    struct Case {
        const char* name;
        fs::path damaged;
        std::string notice;
        size_t copies;
    };
    const fs::path readOnly = home.root() / "read-only";
    const std::string cannotMove
        = "Could not read the saved games: the saves file is damaged and could not be moved aside";
    const Case cases[] = {
        { "a link into a folder that may only be read", readOnly / "saves.sol",
            cannotMove + "; a copy was kept as net.vorrelt.games.maid.saves.sol.bad.", 1 },
        { "a file in a saves folder that may only be read", savesFile(), cannotMove + ".", 0 },
    };
    const std::string undecodable = "oy5:savesoy5:slotsa";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home.root() / ApplicationMain::COMPANY);
        fs::remove_all(readOnly);
        fs::create_directories(home.folder());
        fs::create_directories(c.damaged.parent_path());
        std::ofstream(c.damaged, std::ios::binary) << undecodable;
        if (c.damaged != savesFile())
            fs::create_symlink(c.damaged, savesFile());
        for (const fs::path& folder : { home.root(), home.root() / ApplicationMain::COMPANY, home.folder() })
            ::test::handToTheCheckingUser(folder);
        fs::permissions(c.damaged.parent_path(),
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

        EXPECT_TRUE(::test::holdsWithoutRootsRights([&] {
            std::string failures;
            for (int startNumber = 1; startNumber <= 3; ++startNumber) {
                start();
                run([] {
                    EventBus::requestSaveGameScreen.dispatch();
                    EventBus::requestLoadGameScreen.dispatch();
                });
                if (notices != std::vector<std::string>(3, c.notice) || backups().size() != c.copies)
                    failures += "Start " + std::to_string(startNumber) + ": " + std::to_string(backups().size())
                        + " copies, notices: " + (notices.empty() ? "none" : notices.front()) + "\n";
            }
            stop();
            std::fprintf(stderr, "%s", failures.c_str());
            return failures.empty();
        }));
        fs::permissions(c.damaged.parent_path(), fs::perms::owner_all);
        EXPECT_EQ(readFile(c.damaged), undecodable);
        EXPECT_EQ(backups().size(), c.copies);
    }
}

// Where even the folder's lock cannot be had (here a file stands where the folders would be), the
// game says so and plays on, but writes no store for the whole run: not even once the folder
// could be made, as another copy could then be writing there.
TEST_F(SavedGamesAcrossStartsTest, WhereNoLockCanBeHadTheGameRunsOnAndWritesNothing)
{
    fs::path blocked = home.root() / ApplicationMain::COMPANY;
    std::ofstream(blocked) << "a file where the folder should be";
    int status = EXIT_FAILURE;
    run([&] {
        status = ApplicationMain::main(test::packagedAssets().folder(), [&](const WindowRequest&, const auto&) {
            openWindow();
            newGame();
            EventBus::requestSaveInSlot.dispatch(1);
            fs::remove(blocked);
            EventBus::requestSaveInSlot.dispatch(1);
            EventBus::requestSettingsSave.dispatch(nullptr);
        });
    });
    EXPECT_EQ(status, EXIT_SUCCESS);
    EXPECT_NE(traced.find("Could not create the folder " + (blocked / ApplicationMain::FILE).string() + ": "),
        std::string::npos)
        << traced;
    EXPECT_NE(traced.find(". The game runs on, but saves no games or settings.\n"), std::string::npos) << traced;
    EXPECT_EQ(notices,
        (std::vector<std::string> { "Could not read the saved games: the saves file cannot be opened.",
            "The game was not saved: the saves file cannot be opened.",
            "The game was not saved: the saves folder could not be locked.",
            "The settings were not saved: the saves folder could not be locked." }));
    EXPECT_FALSE(fs::exists(blocked)) << "nothing was written, not even the folder";
}

// A copy of the game in a process of its own, forked from the test: it plays `play`, then runs on,
// holding whatever it took, until it is ended.
class OtherProcessCopy {
public:
    explicit OtherProcessCopy(const std::function<bool()>& play)
    {
        int played[2];
        int end[2];
        if (::pipe(played) != 0 || ::pipe(end) != 0)
            throw std::runtime_error("Cannot make the pipes to another process");
        m_child = ::fork();
        if (m_child == 0) {
            ::close(played[0]);
            ::close(end[1]);
            char result = play() ? 'y' : 'n';
            ssize_t ignored = ::write(played[1], &result, 1);
            ignored = ::read(end[0], &result, 1); // until the test ends this copy
            static_cast<void>(ignored);
            ::_exit(0);
        }
        ::close(played[1]);
        ::close(end[0]);
        m_end = end[1];
        char result = 'n';
        m_played = ::read(played[0], &result, 1) == 1 && result == 'y';
        ::close(played[0]);
    }
    ~OtherProcessCopy() { end(); }
    OtherProcessCopy(const OtherProcessCopy&) = delete;
    OtherProcessCopy& operator=(const OtherProcessCopy&) = delete;

    bool played() const { return m_played; }
    void end()
    {
        if (m_child <= 0)
            return;
        ::close(m_end);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child;
    int m_end = -1;
    bool m_played = false;
};

// The saves folder is moved, removed or reached through a re-pointed link while a copy of the game
// runs, and a second copy starts since on the folder the path names. Whichever copy did not write
// says so, and nothing the second copy saved is lost: while it runs the first saves nothing there;
// once it has ended, the first reads what it saved before writing; and when the first saves there
// first, it is the second that is refused, at its start.
TEST_F(SavedGamesAcrossStartsTest, AfterTheSavesFolderMovedASecondCopyLosesNothing)
{
    const fs::path first = home.root() / "first";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> move;
    };
    const Case cases[] = {
        { "renamed", [] {}, [&] { fs::rename(home.folder(), home.root() / "moved"); } },
        { "removed", [] {}, [&] { fs::remove_all(home.folder()); } },
        { "reached through a link pointed elsewhere",
            [&] {
                fs::create_directories(first);
                fs::create_directories(home.folder().parent_path());
                fs::create_symlink(first, home.folder());
            },
            [&] {
                fs::create_directories(home.root() / "second");
                fs::remove(home.folder());
                fs::create_symlink(home.root() / "second", home.folder());
            } },
    };
    const std::string anotherCopy = ": another copy of the game runs on these saves.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* made : { ApplicationMain::COMPANY, "moved", "moved again", "first", "second" })
            fs::remove_all(home.root() / made);
        c.make();
        start();
        newGame();
        run([] { EventBus::requestSaveInSlot.dispatch(1); });
        c.move();

        Dynamic secondCopysGame;
        {
            OtherProcessCopy second([this] {
                stop();
                start();
                newGame();
                run([] { EventBus::requestSaveInSlot.dispatch(2); });
                return notices.empty() && slotsInFile().size() == 3 && slotsInFile()[2].isRecord();
            });
            ASSERT_TRUE(second.played());
            secondCopysGame = slotsInFile()[2];
            notices.clear();
            run([] {
                EventBus::requestSaveInSlot.dispatch(3);
                EventBus::requestSettingsSave.dispatch(nullptr);
            });
            EXPECT_EQ(notices,
                (std::vector<std::string> {
                    "The game was not saved" + anotherCopy, "The settings were not saved" + anotherCopy }));
            EXPECT_EQ(slotsInFile().size(), 3u) << "the second copy's file is as it saved it";
        }
        notices.clear();
        run([] { EventBus::requestSaveInSlot.dispatch(3); });
        EXPECT_TRUE(notices.empty()) << notices.front();
        ASSERT_EQ(slotsInFile().size(), 4u);
        EXPECT_EQ(slotsInFile()[2], secondCopysGame);
        EXPECT_TRUE(slotsInFile()[3].isRecord());

        // The other way round: the first copy saves first into the folder the path names now.
        fs::rename(home.folder(), home.root() / "moved again");
        run([] { EventBus::requestSaveInSlot.dispatch(1); });
        EXPECT_TRUE(notices.empty()) << notices.front();
        ASSERT_EQ(slotsInFile().size(), 2u);
        EXPECT_TRUE(slotsInFile()[1].isRecord());
        ::testing::internal::CaptureStderr();
        int secondStart = ApplicationMain::main(QUENMOOR_ASSET_DIR, [](const WindowRequest&, const auto&) {});
        std::string refusal = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(secondStart, EXIT_FAILURE);
        EXPECT_NE(refusal.find("Only one copy can use them at a time."), std::string::npos) << refusal;
    }
}

// A saves or settings file linked into another folder (one a sync tool keeps, say) stays a link
// through every write, and the file it leads to holds the new slot with the old ones.
TEST_F(SavedGamesAcrossStartsTest, ALinkedStoreStaysALinkAndItsTargetHoldsEveryWrite)
{
    start();
    newGame();
    run([] {
        EventBus::requestSaveInSlot.dispatch(1);
        EventBus::requestSaveInSlot.dispatch(2);
        EventBus::requestSettingsSave.dispatch(nullptr);
    });
    std::vector<Dynamic> before = slotsInFile();
    ASSERT_EQ(before.size(), 3u);
    fs::path synced = home.root() / "synced";
    fs::create_directories(synced);
    fs::path settingsFile = home.folder() / (std::string(GameStores::SETTINGS) + ".sol");
    fs::rename(savesFile(), synced / savesFile().filename());
    fs::create_symlink(synced / savesFile().filename(), savesFile());
    fs::rename(settingsFile, synced / settingsFile.filename());
    fs::create_symlink(fs::path("../../synced") / settingsFile.filename(), settingsFile);

    start();
    ASSERT_EQ(Main::saves->get_saveSlots().size(), 3u);
    EXPECT_TRUE(Main::saves->get_saveSlots()[2]) << "the games are read through the link";
    newGame();
    run([] {
        EventBus::requestSaveInSlot.dispatch(3);
        Main::settings->scaleToFit = true;
        EventBus::requestSettingsSave.dispatch(nullptr);
    });
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_TRUE(fs::is_symlink(savesFile()));
    EXPECT_TRUE(fs::is_symlink(settingsFile));
    std::vector<Dynamic> after = pf::serial::Unserializer::run(readFile(synced / savesFile().filename()))
                                     .field(GameStores::SAVES_KEY)
                                     .field("slots")
                                     .asArray();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_TRUE(after[3].isRecord());
    EXPECT_EQ(pf::serial::Unserializer::run(readFile(synced / settingsFile.filename()))
                  .field(GameStores::SETTINGS_KEY)
                  .field("scaleToFit"),
        Dynamic("true"));
    size_t syncedFiles = std::distance(fs::directory_iterator(synced), fs::directory_iterator());
    EXPECT_EQ(syncedFiles, 2u) << "no temporary file is left beside the targets";
}

// A link leading into a folder that does not exist (a drive not plugged in) is not mended by
// making the folder: the save is refused and told like any failed write, and the link stays.
TEST_F(SavedGamesAcrossStartsTest, ALinkIntoAMissingFolderIsReportedLikeAnyFailedWrite)
{
    fs::create_directories(home.folder());
    fs::path target = home.root() / "unplugged" / "saves.sol";
    fs::create_symlink(target, savesFile());
    start();
    newGame();
    run([] { EventBus::requestSaveInSlot.dispatch(1); });
    EXPECT_EQ(notices, std::vector<std::string> { "The game was not saved: the saves file could not be used." });
    EXPECT_NE(traced.find("Could not create a temporary file for " + savesFile().string() + " (a link to "
                  + target.string() + "): No such file or directory"),
        std::string::npos)
        << traced;
    EXPECT_EQ(fs::read_symlink(savesFile()), target);
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

} // namespace
} // namespace maid
