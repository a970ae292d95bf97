// The game started in a window smaller than its screens, with scale to fit off as a new
// player has it: the screens show whole, scaled down and centred between bands, and their
// controls are whole in the window and answer clicks.
#include "game/controller/EventBus.h"
#include "game/controller/ScreenSwitcher.h"
#include "game/core/ScreenController.h"
#include "game/model/Settings.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/screens/VariationsScreen.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/TextUI.h"
#include "platform/display/Event.h"

#include <string>
#include <vector>

namespace maid::test {
namespace {

constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 600;

class SmallWindowTest : public GameFixture {
protected:
    void SetUp() override
    {
        app.host().resize(WINDOW_WIDTH, WINDOW_HEIGHT); // the window the game starts in
        GameFixture::SetUp();
    }

    void click(const BaseUI& control)
    {
        app.stepSeconds(Screen::FADE_IN_SECONDS);
        app.clickOn(*control.artwork);
        app.stepSeconds(0.15); // a button acts 0.1 s after the press
    }
    struct Part {
        std::string what;
        const pf::display::DisplayObject& artwork;
    };
    // Every part lies whole in the window, and so whole in the picture.
    void expectWhole(const std::vector<Part>& parts) const
    {
        for (const Part& part : parts) {
            const auto bounds = part.artwork.getBounds();
            EXPECT_GT(bounds.width, 0) << part.what;
            EXPECT_GE(bounds.x, 0) << part.what;
            EXPECT_GE(bounds.y, 0) << part.what;
            EXPECT_LE(bounds.right(), WINDOW_WIDTH) << part.what;
            EXPECT_LE(bounds.bottom(), WINDOW_HEIGHT) << part.what;
        }
    }
};

TEST_F(SmallWindowTest, EveryScreenShowsWholeScaledDownAndCentredWithoutFitting)
{
    ASSERT_FALSE(Main::settings->scaleToFit);
    const double scale = double(WINDOW_WIDTH) / Screen::WIDTH; // the width is the tighter side
    const auto& zoom = *Main::screenController->get_zoomContainer();
    EXPECT_DOUBLE_EQ(Main::screenController->get_scale(), scale);
    EXPECT_DOUBLE_EQ(zoom.x(), 0);
    EXPECT_DOUBLE_EQ(zoom.y(), (WINDOW_HEIGHT - scale * Screen::HEIGHT) / 2); // bands above and below

    auto title = shown<IntroScreen>();
    ASSERT_TRUE(title);
    expectWhole({ { "new game", *title->newButton->artwork }, { "load game", *title->loadButton->artwork } });
    click(*title->newButton);
    auto characters = shown<SelectCharacterScreen>();
    ASSERT_TRUE(characters);
    click(*characters->characterAvatars.front());
    click(*characters->chooseButton);

    auto estate = shown<EstateScreen>();
    ASSERT_TRUE(estate);
    expectWhole({ { "back", *estate->backButton->artwork }, { "settings", *estate->settingsButton->artwork },
        { "agencies", *estate->hiringButton->artwork }, { "maid list", *estate->maidListButton->artwork },
        { "map", *estate->mapButton->artwork }, { "name", *estate->textEstateName->artwork },
        { "income", *estate->textIncome->artwork }, { "expenses", *estate->textExpenses->artwork },
        { "rooms", *estate->textRooms->artwork }, { "efficiency", *estate->textEfficiency->artwork },
        { "date", *estate->textWeekYear->artwork } });

    click(*estate->hiringButton);
    auto agencies = shown<ShieldSelectScreen>();
    ASSERT_TRUE(agencies);
    expectWhole({ { "agency panel", *agencies->imagePanelBox }, { "agencies' back", *agencies->backButton->artwork },
        { "agencies' forward", *agencies->forwardButton->artwork } });
    click(*agencies->backButton);
    ASSERT_EQ(shownScreen(), estate);

    EventBus::requestVariationsScreen.dispatch();
    auto variations = shown<VariationsScreen>();
    ASSERT_TRUE(variations);
    expectWhole({ { "variations' back", *variations->backButton->artwork } });
    click(*variations->backButton);
    ASSERT_EQ(shownScreen(), estate);

    app.pressKey(pf::display::Keyboard::ESCAPE);
    auto menu = shown<PauseScreen>();
    ASSERT_TRUE(menu);
    expectWhole({ { "continue", *menu->continueButton->artwork }, { "exit game", *menu->creditsButton->artwork } });
}

} // namespace
} // namespace maid::test
