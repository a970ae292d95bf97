// Plays the game's main flows headless, on a stage the size of the real screen, and writes
// them down as a script for the real window: where to click, which keys to press, and what
// the screen must show (reference pictures) before each step. The script's driver replays it
// against the real program under a virtual X display; the positions come from the game itself.
//
// Usage: play_through_planner <width> <height> <output folder> [play|cpu|wide|double]; the cpu
// flow shows the title and a running estate for the driver to measure, the wide flow scales
// the game to fit a window wider than its proportion, the double flow double-clicks where a
// click brings a new screen or changes the page.
#include "game/ApplicationMain.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/MessageController.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/core/ScreenController.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/MaidListScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/PersonalityScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/screens/VariationsScreen.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MapInfoPanelUI.h"
#include "game/ui/MapMarkerUI.h"
#include "game/ui/SettingToggleUI.h"
#include "game/ui/ShieldUI.h"
#include "game/ui/TextUI.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/Event.h"
#include "platform/runtime/ProcessExit.h"
#include "platform/store/SharedObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace {

using pf::display::DisplayObject;
using pf::display::Rectangle;

// The status of the exit the game asked for, if it did; the platform drops the error thrown
// in the exit's place, as it drops every error of an event.
std::optional<int> exitStatus;

// A region of the screen in whole pixels.
struct Region {
    int x, y, width, height;

    static Region around(const Rectangle& bounds)
    {
        int left = int(std::floor(bounds.x));
        int top = int(std::floor(bounds.y));
        return { left, top, int(std::ceil(bounds.x + bounds.width)) - left,
            int(std::ceil(bounds.y + bounds.height)) - top };
    }
    static Region around(const DisplayObject& object) { return around(object.getBounds()); }
    Region joined(const Region& other) const
    {
        int left = std::min(x, other.x);
        int top = std::min(y, other.y);
        return { left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top };
    }
    std::string text() const
    {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height);
    }
};

// The game on a headless stage and the script being written from what is done to it.
class Planner {
public:
    Planner(int width, int height, std::filesystem::path folder)
        : m_width(width)
        , m_height(height)
        , m_folder(std::move(folder))
        , m_script(m_folder / "plan.txt")
    {
        if (!m_script)
            throw std::runtime_error("Cannot write " + (m_folder / "plan.txt").string());
        pf::rt::setExitHandler([](int status) {
            exitStatus = status;
            throw std::runtime_error("exit requested");
        });
    }

    // Starts the game as the program does, on the saved games left by the runs before.
    void start()
    {
        maid::EventBus::removeAllListeners();
        maid::GameControllers::releaseServices();
        // The old run goes first: it hands the process clock back as it goes.
        m_main.reset();
        m_app.reset();
        m_app = std::make_unique<pf::app::HeadlessApp>(m_width, m_height);
        maid::ApplicationMain::onLoaded(m_app->stage());
        m_main = std::static_pointer_cast<maid::Main>(m_app->stage()->getChildAt(0));
        write("start");
        settle();
    }

    // Waits for the control to look as it does here, takes a screenshot if named, then clicks
    // the control's middle.
    void click(const maid::BaseUI& control, const std::string& what, const std::string& shotFirst = {})
    {
        clickOnceShown(control, control, what, shotFirst);
    }

    // The same, waiting for another, steady control of the screen: for controls that show what
    // differs between this game and the real one (a saved game's date, a recruit's name).
    void clickOnceShown(const maid::BaseUI& steady, const maid::BaseUI& control, const std::string& what,
        const std::string& shotFirst = {})
    {
        auto [x, y] = aimAt(steady, control, what, shotFirst);
        write("click " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " + what);
        m_app->click(x, y);
        settle();
    }

    // As `click`, with a second click on the same spot the given time after the first, as a
    // double-click comes.
    void doubleClick(
        const maid::BaseUI& control, double secondsApart, const std::string& what, const std::string& shotFirst = {})
    {
        auto [x, y] = aimAt(control, control, what, shotFirst);
        write("doubleclick " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " "
            + std::to_string(int(secondsApart * 1000)) + " " + what);
        m_app->click(x, y);
        m_app->stepSeconds(secondsApart);
        m_app->click(x, y);
        settle();
    }

    void key(int keyCode, const std::string& xName)
    {
        write("key " + xName);
        m_app->pressKey(keyCode);
        settle();
    }

    // The screen must show the region as it is here (fades ended, notices gone).
    void waitFor(const std::string& what, const Region& region)
    {
        std::string reference = "ref-" + std::to_string(++m_references) + ".png";
        m_app->renderToPng((m_folder / reference).string());
        write("wait " + reference + " " + region.text() + " " + what);
    }

    void shot(const std::string& name) { write("shot " + name); }
    void measureProcessorUse(const std::string& what, int seconds, int limitPercent)
    {
        write("cpu " + std::to_string(seconds) + " " + std::to_string(limitPercent) + " " + what);
    }
    void pause(double seconds) { write("pause " + std::to_string(seconds)); }
    void remember(const std::string& name, const Region& region) { write("remember " + name + " " + region.text()); }
    void same(const std::string& name, const Region& region) { write("same " + name + " " + region.text()); }
    void changing(const std::string& what, const Region& region) { write("changing " + region.text() + " " + what); }

    // Clicks the control that asks to exit, and expects the program to end with the status.
    void clickToExit(const maid::BaseUI& control, int expected)
    {
        exitStatus.reset();
        click(control, "exit");
        if (exitStatus != expected)
            throw std::runtime_error("the exit control did not end the game with status " + std::to_string(expected));
        write("exit " + std::to_string(expected));
    }

    // Fails unless the whole control lies in the window, where the player can reach it.
    void expectInWindow(const maid::BaseUI& control, const std::string& what) const
    {
        Rectangle bounds = control.artwork->getBounds();
        if (bounds.x < 0 || bounds.y < 0 || bounds.right() > m_width || bounds.bottom() > m_height)
            throw std::runtime_error("the " + what + " is not whole in the window");
    }

    maid::ScreenSwitcher& screens() { return *m_main->screenSwitcher; }
    // The screen shown, which must be a T.
    template <class T> std::shared_ptr<T> expectShown(const char* what) const
    {
        auto active = maid::Main::screenController->get_activeScreen();
        auto screen = std::dynamic_pointer_cast<T>(active);
        if (!screen) {
            throw std::runtime_error(
                std::string("the ") + what + " is not shown but " + (active ? typeid(*active).name() : "no screen"));
        }
        return screen;
    }

private:
    // Waits for the steady control to look as it does here and takes a screenshot if named;
    // then moves the pointer to the middle of the control, on whole pixels, and gives it.
    std::pair<double, double> aimAt(
        const maid::BaseUI& steady, const maid::BaseUI& control, const std::string& what, const std::string& shotFirst)
    {
        waitFor(what, Region::around(*steady.artwork));
        if (!shotFirst.empty())
            shot(shotFirst);
        Rectangle bounds = control.artwork->getBounds();
        double x = std::floor(bounds.x + bounds.width / 2);
        double y = std::floor(bounds.y + bounds.height / 2);
        m_app->moveTo(x, y);
        return { x, y };
    }

    // Lets fades end and queued notices pass, as a patient player would.
    void settle()
    {
        const maid::MessageController& notices = *m_main->messageController;
        const int64_t giveUpAt = m_app->now() + 60'000;
        m_app->stepSeconds(0.5);
        while ((notices.get_animating() || !notices.get_queue().empty()) && m_app->now() < giveUpAt)
            m_app->step();
        m_app->stepSeconds(2.5);
    }

    void write(const std::string& line) { m_script << line << std::endl; }

    int m_width;
    int m_height;
    std::filesystem::path m_folder;
    std::ofstream m_script;
    std::unique_ptr<pf::app::HeadlessApp> m_app;
    std::shared_ptr<maid::Main> m_main;
    int m_references { 0 };
};

// The estate's name: the maids walking the estate never pass over it.
Region estateName(const maid::EstateScreen& screen)
{
    Region name = Region::around(*screen.textEstateName->artwork);
    name.width = std::min(name.width, 300);
    return name;
}

// The maid list's estate and its first maid's row.
Region maidListTop(const maid::MaidListScreen& screen)
{
    if (screen.maidRows.empty())
        throw std::runtime_error("the maid list shows no maid");
    return Region::around(*screen.topTitle->artwork).joined(Region::around(*screen.maidRows.front()->artwork));
}

// Descends through the maps to the first site for sale and buys it.
void buyASite(Planner& plan)
{
    for (int depth = 0; depth < 6; ++depth) {
        auto map = plan.expectShown<maid::MapScreen>("map");
        std::shared_ptr<maid::MapMarkerUI> link;
        for (const auto& marker : map->mapLocationMarkers) {
            const auto& site = *marker->location;
            if (site.linkId != 0) {
                link = link ? link : marker;
                continue;
            }
            if (site.estateId != 0 && !maid::Main::estateProvider->getEstateByLocation(site.get_id())) {
                plan.click(*marker, "site-" + site.name);
                plan.click(*map->infoPanel->actionButton, "purchase", "05-site-panel");
                return;
            }
        }
        if (!link)
            throw std::runtime_error("no site for sale on the maps");
        plan.click(*link, "map-" + link->location->name);
    }
    throw std::runtime_error("no site for sale within six maps");
}

// From the title: a new game, an estate bought and a maid hired; saved into slot 2; exit.
// From the title to the first character's estate, with the date running.
std::shared_ptr<maid::EstateScreen> startNewGame(Planner& plan)
{
    auto title = plan.expectShown<maid::IntroScreen>("title");
    plan.click(*title->newButton, "new-game", "01-title");

    auto characters = plan.expectShown<maid::SelectCharacterScreen>("character selection");
    plan.click(*characters->characterAvatars.front(), "character", "02-characters");
    plan.click(*characters->chooseButton, "choose", "03-character-chosen");

    auto estate = plan.expectShown<maid::EstateScreen>("estate screen");
    plan.waitFor("estate", estateName(*estate));
    plan.changing("date", Region::around(*estate->textWeekYear->artwork));
    plan.shot("04-estate-running");
    return estate;
}

// From the estate screen through the first agency to its recruits, hiring the first `count`
// of them, and back to the estate.
void hireRecruits(Planner& plan, const maid::EstateScreen& estate, int count, const std::string& shotFirst)
{
    plan.click(*estate.hiringButton, "agencies", shotFirst);
    auto agencies = plan.expectShown<maid::ShieldSelectScreen>("agencies");
    plan.click(*agencies->shields.front(), "agency");
    plan.click(*agencies->forwardButton, "to-recruits");
    auto hiring = plan.expectShown<maid::HiringScreen>("hiring");
    for (int hired = 0; hired < count; ++hired)
        plan.click(*hiring->hireButton, "hire");
    plan.click(*hiring->backButton, "back-from-hiring", "07-hired");
}

void playFirstGame(Planner& plan)
{
    plan.start();
    auto estate = startNewGame(plan);
    plan.click(*estate->mapButton, "world-map");
    buyASite(plan);
    hireRecruits(plan, *plan.expectShown<maid::EstateScreen>("bought estate"), 1, "06-bought");

    estate = plan.expectShown<maid::EstateScreen>("estate with the recruit");
    plan.waitFor("estate-with-recruit", estateName(*estate));
    plan.pause(2);
    plan.shot("08-her-on-the-estate");
    plan.remember("estate-name", estateName(*estate));

    plan.click(*estate->maidListButton, "maid-list");
    auto list = plan.expectShown<maid::MaidListScreen>("maid list");
    plan.waitFor("maid-list", Region::around(*list->backButton->artwork));
    plan.remember("maid-list", maidListTop(*list));
    plan.click(*list->backButton, "back-from-list");

    // Double-clicked, "Save Game" opens the save screen alone: slot 2 under the second click
    // still shows empty when it is clicked.
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    auto menu = plan.expectShown<maid::PauseScreen>("game menu");
    plan.doubleClick(*menu->saveGameButton, 0.25, "save-game-double-clicked", "09-game-menu");
    auto save = plan.expectShown<maid::SaveGameScreen>("save screen");
    plan.click(*save->slotButtons.at(2), "slot-2");
    plan.click(*save->backButton, "back-from-save", "10-saved");

    // The game menu's "Continue" leads back to the estate, where the date runs on: it changes
    // twice, so at least once from one date to the next.
    plan.click(*plan.expectShown<maid::PauseScreen>("game menu")->continueButton, "continue-to-estate");
    estate = plan.expectShown<maid::EstateScreen>("estate after Continue");
    plan.changing("date-after-continue", Region::around(*estate->textWeekYear->artwork));
    plan.changing("date-running-after-continue", Region::around(*estate->textWeekYear->artwork));
    plan.shot("10b-estate-running-after-continue");
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

// From the game menu to the settings and back out by their "Continue", which must be in the
// window; scale to fit is switched on there when asked.
void visitSettings(Planner& plan, bool switchFittingOn, const std::string& shotFirst)
{
    plan.click(*plan.expectShown<maid::PauseScreen>("game menu")->settingsButton, "settings");
    auto settings = plan.expectShown<maid::SettingsScreen>("settings");
    if (switchFittingOn)
        plan.click(*settings->scaleToFitSetting->toggleButton, "scale-to-fit");
    plan.expectInWindow(*settings->continueButton, "settings' Continue");
    plan.click(*settings->continueButton, "continue", shotFirst);
    plan.expectShown<maid::PauseScreen>("game menu");
}

// Started again: slot 2 loaded from the title holds the same estate and maid, who is fired;
// scale-to-fit switched on; exit.
void playSavedGame(Planner& plan)
{
    plan.start();
    plan.click(*plan.expectShown<maid::IntroScreen>("title")->loadButton, "load-game");
    auto load = plan.expectShown<maid::LoadGameScreen>("load screen");
    plan.clickOnceShown(*load->backButton, *load->slotButtons.at(2), "load-slot-2", "11-load");
    plan.click(*plan.screens().screenContinue->enterEstateButton, "enter-estate", "12-loaded");
    auto estate = plan.expectShown<maid::EstateScreen>("loaded estate");
    // A loaded game shows its first estate; the recruit lives at the last one bought.
    const auto& estates = maid::Main::activeGame()->estates;
    for (size_t turn = 0; turn + 1 < estates.size() && maid::Main::activeGame()->currentEstate != estates.back();
         ++turn)
        plan.click(*estate->nextButton, "next-estate");
    plan.same("estate-name", estateName(*estate));
    plan.shot("13-same-estate");

    plan.click(*estate->maidListButton, "maid-list");
    auto list = plan.expectShown<maid::MaidListScreen>("maid list");
    plan.same("maid-list", maidListTop(*list));
    plan.clickOnceShown(*list->viewMaidButton, *list->maidRows.front(), "maid-row", "14-maid-list");
    plan.click(*list->viewMaidButton, "view-info");
    auto page = plan.expectShown<maid::PersonalityScreen>("maid's page");
    plan.click(*page->fireButton, "fire", "15-her-page");
    plan.pause(1);
    plan.shot("16-fired");

    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    visitSettings(plan, true, "17-scale-to-fit");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

// Started once more: the title fills the screen's width; V shows the variations; exit.
void playFitted(Planner& plan)
{
    plan.start();
    auto title = plan.expectShown<maid::IntroScreen>("title");
    if (maid::Main::screenController->get_scale() <= 1)
        throw std::runtime_error("the game area is not fitted to the screen after the restart");
    plan.waitFor("fitted-title", Region::around(*title->newButton->artwork));
    // Unfitted, the screen's corner is bare background; fitted, the title's picture reaches it.
    plan.waitFor("fitted-corner", { 0, 0, 40, 40 });
    plan.shot("18-fitted-title");
    plan.key('V', "v");
    auto variations = plan.expectShown<maid::VariationsScreen>("variations");
    plan.waitFor("variations", Region::around(*variations->backButton->artwork));
    plan.shot("19-variations");
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

// On a window wider than the screen's proportion: a new game to its estate, scale to fit
// switched on in the settings and left by their "Continue"; started again, fitted, the title
// shows whole and the settings are left the same way; exit.
void playWide(Planner& plan)
{
    plan.start();
    startNewGame(plan);
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    visitSettings(plan, true, "05-settings-fitted");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);

    plan.start();
    auto title = plan.expectShown<maid::IntroScreen>("title");
    for (const auto& [button, what] :
        { std::pair { title->newButton, "new game" }, { title->loadButton, "load game" } })
        plan.expectInWindow(*button, std::string("title's ") + what);
    plan.waitFor("fitted-title", Region::around(*title->loadButton->artwork));
    plan.shot("06-fitted-title");
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    visitSettings(plan, false, "07-fitted-settings");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

// The double-clicks a player makes on what a click brings, each of which must do what one
// click does: "Save Game" (the save screen, slot 2 under the second click left empty), the
// save screen's auto-save slot (the game menu, its "New Game" under the second click not
// pressed), "Load Game" (the load screen, slot 1 not loaded), "Fire" on the page of the first
// of the estate's maids (she alone leaves, the next one shown) and "Transfer" on the second
// row of the maid list (she alone moves, not the maid sorted into her row).
void playDoubleClicks(Planner& plan)
{
    plan.start();
    auto estate = startNewGame(plan);
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    auto menu = plan.expectShown<maid::PauseScreen>("game menu");
    plan.doubleClick(*menu->saveGameButton, 0.25, "save-game", "d01-game-menu");
    auto save = plan.expectShown<maid::SaveGameScreen>("save screen");
    plan.waitFor("slots-empty",
        Region::around(*save->slotButtons.at(1)->artwork).joined(Region::around(*save->slotButtons.at(3)->artwork)));
    plan.shot("d02-save-screen-after-double-click");
    plan.click(*save->slotButtons.at(1), "slot-1");

    plan.click(*plan.expectShown<maid::PauseScreen>("game menu")->saveGameButton, "save-game");
    save = plan.expectShown<maid::SaveGameScreen>("save screen");
    plan.doubleClick(*save->slotButtons.at(0), 0.45, "auto-save-slot", "d03-save-screen");
    menu = plan.expectShown<maid::PauseScreen>("game menu after the auto-save");
    plan.waitFor("game-menu", Region::around(*menu->newGameButton->artwork));
    plan.shot("d04-game-menu-after-double-click");

    plan.doubleClick(*menu->loadGameButton, 0.15, "load-game");
    auto load = plan.expectShown<maid::LoadGameScreen>("load screen");
    plan.waitFor("load-screen", Region::around(*load->backButton->artwork));
    plan.shot("d05-load-screen-after-double-click");
    plan.click(*load->backButton, "back-from-load");
    plan.click(*plan.expectShown<maid::PauseScreen>("game menu")->continueButton, "continue");

    for (const char* shotFirst : { "d06-estate", "", "" }) // a hire leads back to the estate
        hireRecruits(plan, *plan.expectShown<maid::EstateScreen>("estate"), 1, shotFirst);
    estate = plan.expectShown<maid::EstateScreen>("estate with its maids");
    plan.click(*estate->maidListButton, "maid-list");
    auto list = plan.expectShown<maid::MaidListScreen>("maid list");
    plan.clickOnceShown(*list->viewMaidButton, *list->maidRows.front(), "first-row", "d07-maid-list");
    plan.click(*list->viewMaidButton, "view-info");
    auto page = plan.expectShown<maid::PersonalityScreen>("her page");
    plan.doubleClick(*page->fireButton, 0.25, "fire", "d08-her-page");
    page = plan.expectShown<maid::PersonalityScreen>("the next maid's page");
    // The maids employed, not the page's "#k of n": k depends on where the maid first by name was
    // hired, and recruits' names differ from the real game's.
    plan.waitFor("two-left", Region::around(*page->page->coreStats->textHousingUsed->artwork));
    plan.shot("d09-page-after-double-click");
    plan.click(*page->backButton, "back-from-page");

    plan.click(*plan.expectShown<maid::EstateScreen>("estate")->mapButton, "world-map");
    buyASite(plan);
    plan.click(*plan.expectShown<maid::EstateScreen>("bought estate")->maidListButton, "maid-list");
    list = plan.expectShown<maid::MaidListScreen>("maid list of the bought estate");
    plan.doubleClick(*list->maidRows.at(1)->moveButton, 0.15, "transfer-row-2", "d10-maid-list");
    // Recruits' names differ from the real game's: what each row says of where she works.
    plan.waitFor("one-moved",
        Region::around(*list->maidRows.at(0)->workStatus->artwork)
            .joined(Region::around(*list->maidRows.at(1)->moveButton->artwork)));
    plan.shot("d11-maid-list-after-double-click");

    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

// The title, then the first estate with its rooms filled and time running, each shown for
// a minute while the driver measures the program's processor use.
void measureProcessorUse(Planner& plan)
{
    plan.start();
    auto title = plan.expectShown<maid::IntroScreen>("title");
    plan.waitFor("title", Region::around(*title->newButton->artwork));
    plan.measureProcessorUse("title", 60, 5);
    auto estate = startNewGame(plan);
    hireRecruits(plan, *estate, 4, "05-estate");
    plan.waitFor("estate", estateName(*plan.expectShown<maid::EstateScreen>("estate with its maids")));
    plan.measureProcessorUse("playing", 60, 10);
    plan.key(pf::display::Keyboard::ESCAPE, "Escape");
    plan.clickToExit(*plan.expectShown<maid::PauseScreen>("game menu")->creditsButton, 200);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string flow = argc == 5 ? argv[4] : "play";
    if ((argc != 4 && argc != 5) || (flow != "play" && flow != "cpu" && flow != "wide" && flow != "double")) {
        std::fprintf(stderr, "usage: %s <width> <height> <output folder> [play|cpu|wide|double]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    char pattern[] = "/tmp/quenmoor-plan-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "cannot make a temporary data folder\n");
        return EXIT_FAILURE;
    }
    setenv("XDG_DATA_HOME", pattern, 1);
    pf::store::SharedObject::setApplication(maid::ApplicationMain::COMPANY, maid::ApplicationMain::FILE);
    auto storesClaim = pf::store::SharedObject::claimFolder(); // the stores are written only while held
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));

    int status = EXIT_SUCCESS;
    try {
        Planner plan(std::atoi(argv[1]), std::atoi(argv[2]), folder);
        if (flow == "cpu") {
            measureProcessorUse(plan);
        } else if (flow == "wide") {
            playWide(plan);
        } else if (flow == "double") {
            playDoubleClicks(plan);
        } else {
            playFirstGame(plan);
            playSavedGame(plan);
            playFitted(plan);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "planning the play-through failed: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(pattern);
    return status;
}
