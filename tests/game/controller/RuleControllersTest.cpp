/*
 * Drives the hiring, transfer and purchase controllers only through EventBus requests, against a
 * game started by the storage fixture with one household estate set as current. A SignalLog
 * records each signal a request sends, by name and payload, so the tests can check order and
 * payloads; the fixture's messages list holds the texts shown. Hires and fires auto-save and
 * notify, transfers only notify, and purchases charge the game's money and ask for the estate
 * screen. Refused requests send a message alone, while requests with a bad payload or no game
 * either do nothing or throw, depending on the controller.
 */
#include "game/controller/HiringController.h"
#include "game/controller/PurchaseController.h"
#include "game/controller/TransferController.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/provider/HirelingProvider.h"
#include "game/support/ScriptedRandom.h"
#include "game/support/StorageFixture.h"

#include <gtest/gtest.h>

namespace maid::test {
namespace {

constexpr int32_t HOUSEHOLD_SITE = 71; // Brides Bay: a house hold of four rooms
constexpr int32_t OFFICE_SITE = 72; // Cardiff: an office of five rooms

using Entries = std::vector<std::string>;

class RuleControllersTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        // A fresh provider for each test, reset in TearDown so no test sees another's recruits.
        Main::hirelingProvider = std::make_shared<HirelingProvider>();
        Main::hirelingProvider->setup(Main::dbvos);
        hiring->setup();
        transfer->setup();
        purchase->setup();
        game = startGame();
        household = buyEstate(HOUSEHOLD_SITE);
        game->currentEstate = household;
        // Attached only after the game and estate are set up, so anything they dispatched stays
        // out of the log and it starts empty at each test's first request.
        log.attach(EventBus::requestAutoSave, "requestAutoSave");
        log.attach(EventBus::requestMessageShow, "requestMessageShow");
        log.attach(EventBus::requestEstateScreen, "requestEstateScreen");
        log.attach(EventBus::hiringChanged, "hiringChanged");
        log.attach(EventBus::maidHired, "maidHired");
        log.attach(EventBus::maidFired, "maidFired");
    }

    void TearDown() override
    {
        Main::hirelingProvider.reset();
        StorageFixture::TearDown();
    }

    // A new maid with only a name, not yet in the game; each call gives a distinct object.
    static std::shared_ptr<Maid> recruit(const std::string& name)
    {
        auto maid = std::make_shared<Maid>();
        maid->name = name;
        return maid;
    }

    std::shared_ptr<HiringController> hiring = std::make_shared<HiringController>();
    std::shared_ptr<TransferController> transfer = std::make_shared<TransferController>();
    std::shared_ptr<PurchaseController> purchase = std::make_shared<PurchaseController>();
    std::shared_ptr<SaveGame> game;
    std::shared_ptr<Estate> household;
    SignalLog log;
};

TEST_F(RuleControllersTest, AHireHousesTheMaidSavesAndNotifiesInOrder)
{
    auto maid = recruit("Ann Reed");
    // The auto-save runs first, so the saved copy already holds her; then come the message, the
    // estate screen for the current estate, and the two hiring signals.
    EventBus::requestHireMaid.dispatch(maid);
    EXPECT_EQ(log.entries,
        (Entries { "requestAutoSave", "requestMessageShow", "requestEstateScreen", "hiringChanged", "maidHired" }));
    // Payloads follow the entries: the save request carries the hiring controller, the estate
    // screen the household, and maidHired the maid.
    EXPECT_EQ(log.payloads[0].as<HiringController>(), hiring);
    EXPECT_EQ(messages, Entries { "Congratulations, Ann Reed has been hired!" });
    EXPECT_EQ(log.payloads[2].as<Estate>(), household);
    EXPECT_EQ(log.payloads[4].as<Maid>(), maid);
    EXPECT_EQ(game->hiredMaids.back(), maid);
    EXPECT_EQ(maid->assignedLocationId, HOUSEHOLD_SITE);
    EXPECT_EQ(household->getListOfResidentMaids(), Estate::MaidList { maid });
    ASSERT_NE(Main::saves->get_autosave(), nullptr);
    ASSERT_EQ(Main::saves->get_autosave()->hiredMaids.size(), 1u) << "the auto-save already holds her";
    EXPECT_EQ(Main::saves->get_autosave()->hiredMaids[0]->name, "Ann Reed");
}

TEST_F(RuleControllersTest, AHireIntoAFullEstateIsRefusedWithTheMessageAlone)
{
    // Four hires fill the household's four rooms, leaving roomsFree at 0.
    for (const char* name : { "A", "B", "C", "D" })
        EventBus::requestHireMaid.dispatch(recruit(name));
    EXPECT_EQ(household->roomsFree(), 0);
    log.entries.clear();
    messages.clear();
    // The fifth hire is refused before anything is saved or changed; only the message goes out.
    EventBus::requestHireMaid.dispatch(recruit("E"));
    EXPECT_EQ(log.entries, Entries { "requestMessageShow" });
    EXPECT_EQ(messages, Entries { "Could not hire the maid, no free rooms available at the estate." });
    EXPECT_EQ(game->hiredMaids.size(), 4u);
}

TEST_F(RuleControllersTest, HireRequestsThatNameNoNewMaidOrComeWithoutAGameDoNothing)
{
    auto maid = recruit("Ann Reed");
    EventBus::requestHireMaid.dispatch(maid);
    log.entries.clear();
    EventBus::requestHireMaid.dispatch(maid); // already hired: she would be counted twice
    // An estate and a null are not maids; then, with no active game, neither a hire nor a fire
    // does anything.
    EventBus::requestHireMaid.dispatch(household);
    EventBus::requestHireMaid.dispatch(nullptr);
    Main::saves->activeGame = nullptr;
    EventBus::requestHireMaid.dispatch(recruit("Bea"));
    EventBus::requestFireMaid.dispatch(maid);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(game->hiredMaids.size(), 1u);
}

TEST_F(RuleControllersTest, AHireWhoseAutoSaveFailsStillCompletesAndReportsTheFailure)
{
    // Makes the stores fail, yet the hire must still go through; stdout is captured only to keep
    // what the failed save prints out of the test output.
    blockTheStores();
    auto maid = recruit("Ann Reed");
    ::testing::internal::CaptureStdout();
    EventBus::requestHireMaid.dispatch(maid);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.count("maidHired"), 1u);
    EXPECT_EQ(log.count("hiringChanged"), 1u);
    EXPECT_EQ(log.count("requestEstateScreen"), 1u);
    ASSERT_EQ(messages.size(), 2u);
    // The failure message comes first because the auto-save is requested before the
    // congratulation.
    EXPECT_EQ(messages[0].rfind("The game was not saved: ", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1], "Congratulations, Ann Reed has been hired!");
    EXPECT_EQ(std::count(game->hiredMaids.begin(), game->hiredMaids.end(), maid), 1);
    // The failed write leaves no auto-save in memory.
    EXPECT_EQ(Main::saves->get_autosave(), nullptr);
}

TEST_F(RuleControllersTest, AFireRemovesTheMaidSavesAndNotifiesInOrder)
{
    auto ann = recruit("Ann Reed");
    auto bea = recruit("Bea Bell");
    EventBus::requestHireMaid.dispatch(ann);
    EventBus::requestHireMaid.dispatch(bea);
    EXPECT_EQ(household->getListOfResidentMaids().size(), 2u);
    log.entries.clear();
    log.payloads.clear();
    messages.clear();
    EventBus::requestFireMaid.dispatch(ann);
    // A fire sends no estate screen, so the maid is the fourth payload.
    EXPECT_EQ(log.entries, (Entries { "requestAutoSave", "requestMessageShow", "hiringChanged", "maidFired" }));
    EXPECT_EQ(messages, Entries { "Commiserations, Ann Reed has been fired." });
    EXPECT_EQ(log.payloads[3].as<Maid>(), ann);
    // She is removed from the game's list and from the estate's residents, and the auto-save holds
    // only the maid left.
    EXPECT_EQ(game->hiredMaids, std::vector { bea });
    EXPECT_EQ(household->getListOfResidentMaids(), Estate::MaidList { bea });
    EXPECT_EQ(Main::saves->get_autosave()->hiredMaids.size(), 1u);
}

TEST_F(RuleControllersTest, ATransferMovesTheMaidToTheCurrentEstateWithoutSaving)
{
    auto ann = recruit("Ann Reed");
    EventBus::requestHireMaid.dispatch(ann);
    auto office = buyEstate(OFFICE_SITE);
    EXPECT_EQ(household->getListOfResidentMaids().size(), 1u);
    game->currentEstate = office;
    log.entries.clear();
    // The auto-save from the hire; the same pointer after the transfer shows that nothing was
    // saved.
    auto slotsBefore = Main::saves->get_autosave();
    EventBus::requestTransferMaidToCurrentEstate.dispatch(ann);
    // A transfer sends only hiringChanged, with the transfer controller as payload.
    EXPECT_EQ(log.entries, Entries { "hiringChanged" });
    EXPECT_EQ(log.payloads.back().as<TransferController>(), transfer);
    EXPECT_EQ(ann->assignedLocationId, OFFICE_SITE);
    EXPECT_TRUE(household->getListOfResidentMaids().empty());
    EXPECT_EQ(office->getListOfResidentMaids(), Estate::MaidList { ann });
    EXPECT_EQ(Main::saves->get_autosave(), slotsBefore) << "nothing saved";
}

TEST_F(RuleControllersTest, ATransferIgnoresFreeRoomsButNeedsACurrentEstate)
{
    for (const char* name : { "A", "B", "C", "D" })
        EventBus::requestHireMaid.dispatch(recruit(name));
    auto office = buyEstate(OFFICE_SITE);
    game->currentEstate = office;
    auto newcomer = recruit("E");
    // With the office current, the fifth maid is housed there, since the household is full.
    EventBus::requestHireMaid.dispatch(newcomer);
    game->currentEstate = household;
    // Moving her into the full household still succeeds, because transfers do not check rooms,
    // leaving it one over at -1.
    EventBus::requestTransferMaidToCurrentEstate.dispatch(newcomer);
    EXPECT_EQ(household->roomsFree(), -1);

    // With no current estate the transfer throws, and the maid stays where she was.
    game->currentEstate = nullptr;
    try {
        EventBus::requestTransferMaidToCurrentEstate.dispatch(newcomer);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No estate set to transfer to.");
    }
    EXPECT_EQ(newcomer->assignedLocationId, HOUSEHOLD_SITE);
}

TEST_F(RuleControllersTest, APurchaseChargesTheValueAppendsTheEstateAndShowsIt)
{
    auto site = Main::dbvos->MAP_LOCATION->getRowCast(OFFICE_SITE);
    game->money = 1000;
    // The office costs more than 1000, so money ends negative; lack of money does not refuse a
    // purchase.
    EventBus::requestPurchaseEstateAt.dispatch(site);
    ASSERT_EQ(game->estates.size(), 2u);
    auto bought = game->estates.back();
    EXPECT_EQ(bought->getId(), OFFICE_SITE);
    EXPECT_EQ(bought->getName(), site->name);
    EXPECT_EQ(game->money, 1000 - bought->calculateValue()) << "money may go below zero";
    EXPECT_LT(game->money, 0);
    // Only the estate screen is asked for, and the current estate is left unchanged.
    EXPECT_EQ(log.entries, Entries { "requestEstateScreen" });
    EXPECT_EQ(log.payloads[0].as<Estate>(), bought);
    EXPECT_EQ(game->currentEstate, household) << "the estate screen sets the current estate";
}

TEST_F(RuleControllersTest, APurchaseOfAnOwnedSiteIsRefusedSoNoTwoEstatesShareASite)
{
    double money = game->money;
    // The household's site is already owned: the purchase is refused with a message, and money and
    // the estate list stay as they were.
    EventBus::requestPurchaseEstateAt.dispatch(Main::dbvos->MAP_LOCATION->getRowCast(HOUSEHOLD_SITE));
    EXPECT_EQ(game->estates.size(), 1u);
    EXPECT_EQ(game->money, money);
    EXPECT_EQ(messages, Entries { "Could not purchase the estate, it is already owned." });
    EXPECT_EQ(log.count("requestEstateScreen"), 0u);
}

TEST_F(RuleControllersTest, APurchaseWithoutASiteOrAGameIsAnError)
{
    // Each payload must throw a runtime_error with exactly this text.
    auto expectError = [](const Dynamic& payload, const char* message) {
        try {
            EventBus::requestPurchaseEstateAt.dispatch(payload);
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    // There is no active game for all three, yet the first two report the null location, so the
    // location is checked before the game.
    Main::saves->activeGame = nullptr;
    expectError(nullptr, "Cannot purchase an estate at a null location.");
    // An estate is not a location row, so it counts as a null location.
    expectError(household, "Cannot purchase an estate at a null location.");
    expectError(
        Main::dbvos->MAP_LOCATION->getRowCast(OFFICE_SITE), "Cannot purchase an estate, no active game has been set.");
    EXPECT_EQ(game->estates.size(), 1u);
}

TEST_F(RuleControllersTest, EveryAgencyIsToppedUpWhenAGameStartsOrLoadsAndEachMonth)
{
    auto agencies = Main::dbvos->AGENCY->get_rowList();
    ScopedScriptedRandom random;
    std::vector<double> draws;
    // Two draws for each of 16 recruits per agency; the values i % 97 / 97 stay in [0, 1).
    for (size_t i = 0; i < agencies.size() * 16 * 2; ++i)
        draws.push_back(static_cast<double>(i % 97) / 97);
    random->script(draws);
    // A new game fills every agency to 16 recruits, using up every scripted draw.
    EventBus::newGameStarted.dispatch(game);
    auto& map = Main::hirelingProvider->recruitmentMap;
    ASSERT_EQ(map.size(), agencies.size());
    for (const auto& agency : agencies)
        EXPECT_EQ(map.at(std::static_pointer_cast<AgencyRow>(agency))->size(), 16u);
    EXPECT_EQ(random->left(), 0u);

    auto first = std::static_pointer_cast<AgencyRow>(agencies.front());
    auto last = std::static_pointer_cast<AgencyRow>(agencies.back());
    // One recruit is taken from the first agency, and the month change refills it with two draws.
    map.at(first)->pop_back();
    random->script({ 0.1, 0.2 });
    EventBus::monthChange.dispatch(nullptr);
    // Then one is taken from the last agency; loading a game refills that one too and sets the
    // hiring controller's active game.
    map.at(last)->pop_back();
    random->script({ 0.3, 0.4 });
    EventBus::activeGameChanged.dispatch(game);
    EXPECT_EQ(hiring->activeGame, game);
    // Every draw so far plus the 2 + 2 used by the two refills.
    EXPECT_EQ(random->taken(), static_cast<int>(draws.size()) + 4) << "two draws per missing recruit";
    EXPECT_EQ(map.at(first)->size(), 16u);
    EXPECT_EQ(map.at(last)->size(), 16u);
}

} // namespace
} // namespace maid::test
