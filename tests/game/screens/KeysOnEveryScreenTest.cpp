// Every key the game handles, pressed on every screen, does what its table says or nothing,
// and never ends in an error dropped by the platform (which the player sees on standard error).
#include "game/controller/KeyController.h"
#include "game/controller/PlayTimeController.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AgencyRow.h"
#include "game/screens/ContinueScreen.h"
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
#include "game/screens/StaffFixture.h"
#include "game/screens/VariationsScreen.h"
#include "platform/runtime/EventDelivery.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace maid::test {
namespace {

// Fixture that adds to the staff setup a record of every error message the platform drops, so each
// key press can be checked against it.
class KeysOnEveryScreenTest : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        // Installing the observer returns the one it replaced; that one is kept so TearDown can
        // put it back and later tests get the platform's own handling again.
        m_replacedObserver = pf::rt::setDropObserver([this](const std::string& message) { dropped.push_back(message); });
    }
    void TearDown() override
    {
        pf::rt::setDropObserver(std::move(m_replacedObserver));
        // The static flag outlives the fixture, so it is cleared here to keep one test's play time
        // from reaching the next.
        PlayTimeController::playtime = false;
        StaffFixture::TearDown();
    }

    // Messages dropped since the last check; the test empties it after each key press.
    std::vector<std::string> dropped;

private:
    pf::rt::DropObserver m_replacedObserver;
};

TEST_F(KeysOnEveryScreenTest, EveryHandledKeyOnEveryScreenActsByItsTableOrDoesNothingQuietly)
{
    newGame({ BRIDES_BAY });
    auto maid = employ({ "Ada" }, BRIDES_BAY).front();
    // What a key does when the screen takes keys: nothing, open the game menu (the pause screen)
    // or open the variations screen.
    enum class Leads { Nowhere, ToTheGameMenu, ToTheVariations };
    struct Key {
        const char* name;
        int keyCode;
        bool ctrl;
        Leads leads;
    };
    // Each key is pressed on each place below; only Escape, and V with or without Control, are
    // expected to switch screens.
    const Key keys[] = {
        { "Escape", KeyController::ESCAPE, false, Leads::ToTheGameMenu },
        { "End", KeyController::END, false, Leads::Nowhere },
        { "Up", KeyController::UP, false, Leads::Nowhere },
        { "V", KeyController::KEY_V, false, Leads::ToTheVariations },
        { "Control-V", KeyController::KEY_V, true, Leads::ToTheVariations },
        { "Control-P", KeyController::KEY_P, true, Leads::Nowhere },
        { "Control-B", KeyController::KEY_B, true, Leads::Nowhere },
        { "Control-C", KeyController::KEY_C, true, Leads::Nowhere },
        { "P", KeyController::KEY_P, false, Leads::Nowhere },
        { "A", 'A', false, Leads::Nowhere },
    };
    // The switcher holds one shared instance per screen, so the shown screen is compared with
    // these pointers.
    auto& switcher = *main->screenSwitcher;
    struct Place {
        std::string name;
        std::shared_ptr<Screen> screen;
        std::function<void()> request;
        // False for the load, save and settings screens, where even Escape and V must leave the
        // screen as it is.
        bool takesKeys = true;
    };
    // Each place has the request that shows it; the hiring screen gets the first agency row, and
    // the personality page gets the maid hired above.
    const Place places[] = {
        { "title", switcher.screenIntro, [] { EventBus::requestIntroScreen.dispatch(); } },
        { "game menu", switcher.screenPause, [] { EventBus::requestGamePause.dispatch(); } },
        { "load screen", switcher.screenLoadGame, [] { EventBus::requestLoadGameScreen.dispatch(); }, false },
        { "save screen", switcher.screenSaveGame, [] { EventBus::requestSaveGameScreen.dispatch(); }, false },
        { "continue hub", switcher.screenContinue, [] { EventBus::requestContinueScreen.dispatch(); } },
        { "character selection", switcher.screenSelectCharacter, [] { EventBus::requestSelectCharacterScreen.dispatch(); } },
        { "agency selection", switcher.screenShieldSelect, [] { EventBus::requestShieldSelectScreen.dispatch(); } },
        { "hiring screen", switcher.screenHiring,
            [] { EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0)); } },
        { "variations screen", switcher.screenVariations, [] { EventBus::requestVariationsScreen.dispatch(); } },
        { "settings", switcher.screenSettings, [] { EventBus::requestSettingsScreen.dispatch(); }, false },
        { "personality page", switcher.screenPersonality, [maid] { EventBus::requestPersonalityScreen.dispatch(maid); } },
        { "estate screen", switcher.screenEstate, [] { EventBus::requestEstateScreen.dispatch(estateAt(BRIDES_BAY)); } },
        { "map", switcher.screenMaps, [] { EventBus::requestMapScreen.dispatch(); } },
        { "maid list", switcher.screenMaidList, [] {
                Main::saves->activeGame->currentEstate = estateAt(BRIDES_BAY); // the list shows its maids
                EventBus::requestMaidListScreen.dispatch();
            } },
    };
    // Places are visited in order and every key is pressed on each; after a key switches away, the
    // place's request brings it back before the next key.
    for (const Place& place : places) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(key.name) + " on the " + place.name);
            // A request is sent only when another screen is shown, for example after Escape opened
            // the game menu.
            if (shownScreen() != place.screen)
                place.request();
            ASSERT_EQ(shownScreen(), place.screen);
            // The press comes only after the screen's fade-in has run its full length.
            app.stepSeconds(Screen::FADE_IN_SECONDS);

            app.pressKey(key.keyCode, 0, key.ctrl);

            // Any message dropped while the key was handled fails here; clearing keeps it from
            // failing the next pair as well.
            EXPECT_EQ(dropped, std::vector<std::string> {});
            dropped.clear();
            // For example, Escape on the title expects the game menu, but Escape on the settings
            // screen expects settings still shown, because that place takes no keys.
            std::shared_ptr<Screen> expected = place.screen;
            if (place.takesKeys && key.leads == Leads::ToTheGameMenu)
                expected = switcher.screenPause;
            if (place.takesKeys && key.leads == Leads::ToTheVariations)
                expected = switcher.screenVariations;
            EXPECT_EQ(shownScreen(), expected);
        }
    }
}

} // namespace
} // namespace maid::test
