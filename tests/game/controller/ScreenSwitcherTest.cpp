// The screen switcher through the real start-up: the requests it carries out itself.
#include "game/controller/ScreenSwitcher.h"

#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/support/GameFixture.h"

namespace maid {
namespace {

using ScreenSwitcherTest = test::GameFixture;

TEST_F(ScreenSwitcherTest, ANewGameReplacesTheActiveGameAndAsksForTheCharacterWithTheSamePayload)
{
    auto played = std::make_shared<SaveGame>();
    played->money = 5;
    Main::saves->activeGame = played;
    Dynamic asked;
    // Captures the payload that the select-character request carries.
    EventBus::requestSelectCharacterScreen.add(Listener([&asked](const Dynamic& payload) { asked = payload; }));

    // The game passed in is replaced by a fresh one with 1200000 money and no maids or estates,
    // and that same passed game goes on as the payload.
    EventBus::requestNewGame.dispatch(played);

    auto fresh = Main::saves->activeGame;
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, played);
    EXPECT_DOUBLE_EQ(fresh->money, 1200000);
    EXPECT_TRUE(fresh->hiredMaids.empty());
    EXPECT_TRUE(fresh->estates.empty());
    EXPECT_EQ(asked.as<SaveGame>(), played);
}

} // namespace
} // namespace maid
