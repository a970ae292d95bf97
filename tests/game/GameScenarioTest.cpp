// A whole game played without screens through start-up's controllers: a new game, a second
// estate, four hires, two game months on the frame loop, a save into slot 2, and that slot
// loaded into a fresh start-up.
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/CharacterRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/Player.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/support/TemporaryDataHome.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/HeadlessFrames.h"
#include "platform/serial/Serializer.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

namespace maid::test {
namespace {

constexpr int32_t YOUNG_INHERITOR = 2;
constexpr int32_t SECOND_SITE = 72; // Cardiff

// One start-up of the game without screens, on a headless frame loop. The estate screen's part
// is played by a listener: it makes the estate it is asked to show the current one.
class StartUp {
public:
    StartUp()
    {
        EventBus::removeAllListeners();
        GameControllers::createServices();
        controllers = std::make_unique<GameControllers>();
        controllers->setupStorage();
        controllers->setupRules();
        EventBus::requestEstateScreen.add(
            Listener([](const Dynamic& estate) { Main::saves->activeGame->currentEstate = estate.as<Estate>(); }));
        EventBus::loadGameDataComplete.add(Listener([this](const Dynamic&) { gamesLoaded = true; }));
        EventBus::requestMessageShow.add(
            Listener([this](const Dynamic& text) { messages.push_back(text.describe()); }));
        controllers->startLoading();
    }
    ~StartUp()
    {
        EventBus::removeAllListeners();
        pf::tween::Tweener::shared().clear();
        GameControllers::releaseServices();
    }

    std::unique_ptr<GameControllers> controllers;
    bool gamesLoaded { false };
    std::vector<std::string> messages;
};

// What the character-selection screen does for a new game.
std::shared_ptr<SaveGame> startNewGame(int32_t characterId)
{
    auto game = std::make_shared<SaveGame>();
    Main::saves->activeGame = game;
    auto character = Main::dbvos->CHARACTER->getRowCast(characterId);
    game->player->character = character;
    game->money = character->startingMoney;
    auto startingEstate = std::make_shared<Estate>();
    startingEstate->setup(character->get_startingEstate(), nullptr);
    game->credit(startingEstate->calculateValue(), "Funds to cover starting estate");
    EventBus::requestPurchaseEstateAt.dispatch(character->get_startingEstate());
    EventBus::newGameStarted.dispatch(game);
    return game;
}

// A recruit as the hiring screen shows her: with the look her name gives.
std::shared_ptr<Maid> recruitOf(int32_t agencyId, size_t position)
{
    auto agency = Main::dbvos->AGENCY->getRowCast(agencyId);
    auto recruit = Main::hirelingProvider->getRecruits(agency)->at(position);
    OutfitProvider::assignOutfit(*recruit);
    return recruit;
}

// The records of the models as the store writes them (the work left on a task is a float,
// stored to ten significant digits).
std::string recordsOf(const auto& models)
{
    pf::rt::Array records;
    for (const auto& model : models)
        records.push_back(model->serialize());
    return pf::serial::Serializer::run(records);
}

TEST(GameScenario, ANewGamePlayedTwoMonthsSavedAndLoadedIntoAFreshStartUpIsTheSame)
{
    TemporaryDataHome dataHome;
    pf::app::FrameLoop loop;
    std::string savedCalendar;
    std::string savedMaids, savedEstates;
    {
        pf::app::HeadlessFrames frames(loop);
        StartUp startUp;
        frames.step(30);
        ASSERT_TRUE(startUp.gamesLoaded) << "the saved games load a second after start-up";

        auto game = startNewGame(YOUNG_INHERITOR);
        ASSERT_EQ(game->estates.size(), 1u);
        EXPECT_EQ(game->money, Main::dbvos->CHARACTER->getRowCast(YOUNG_INHERITOR)->startingMoney);
        EventBus::requestHireMaid.dispatch(recruitOf(0, 0));
        EventBus::requestHireMaid.dispatch(recruitOf(1, 0));
        EventBus::requestPurchaseEstateAt.dispatch(Main::dbvos->MAP_LOCATION->getRowCast(SECOND_SITE));
        ASSERT_EQ(game->currentEstate, game->estates.at(1));
        EventBus::requestHireMaid.dispatch(recruitOf(2, 0));
        EventBus::requestHireMaid.dispatch(recruitOf(3, 0));
        ASSERT_EQ(game->hiredMaids.size(), 4u);
        EXPECT_EQ(game->estates[0]->getListOfResidentMaids().size(), 2u);
        EXPECT_EQ(game->estates[1]->getListOfResidentMaids().size(), 2u);

        EventBus::requestNormalTime.dispatch();
        for (int frame = 0; frame < 4000 && game->gameDate->month < 3; ++frame)
            frames.step();
        EXPECT_EQ(game->gameDate->serialize(), "1:3:1:1:1") << "two months of ticks on the frame loop";
        ASSERT_NE(Main::saves->get_autosave(), nullptr) << "the monthly auto-save";
        EXPECT_EQ(Main::saves->get_autosave()->gameDate->serialize(), "1:3:1:1:1");

        EventBus::requestSaveInSlot.dispatch(2);
        savedCalendar = game->gameDate->serialize();
        savedMaids = recordsOf(game->hiredMaids);
        savedEstates = recordsOf(game->estates);
        EXPECT_EQ(startUp.messages.size(), 4u) << "the four hires, and no failure";
    }
    pf::app::HeadlessFrames frames(loop);
    StartUp startUp;
    frames.step(30);
    ASSERT_TRUE(startUp.gamesLoaded);
    ASSERT_EQ(Main::saves->get_saveSlots().size(), 3u);
    auto slotGame = Main::saves->get_saveSlots()[2];
    ASSERT_NE(slotGame, nullptr);
    EventBus::requestLoadSaveGame.dispatch(slotGame);
    auto game = Main::saves->activeGame;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameDate->serialize(), savedCalendar);
    EXPECT_EQ(game->saveName, "2001/03/01, 4 maids");
    EXPECT_EQ(game->player->character, Main::dbvos->CHARACTER->getRowCast(YOUNG_INHERITOR));
    EXPECT_EQ(recordsOf(game->hiredMaids), savedMaids);
    EXPECT_EQ(recordsOf(game->estates), savedEstates) << "estates with their task records";
    EXPECT_EQ(startUp.controllers->timeController->getDate(), game->gameDate);
    EXPECT_TRUE(startUp.controllers->timeController->isFrozen());
    EXPECT_EQ(Main::hirelingProvider->recruitmentMap.size(), Main::dbvos->AGENCY->get_rowList().size());
}

} // namespace
} // namespace maid::test
