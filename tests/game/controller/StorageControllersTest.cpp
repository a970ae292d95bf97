/*
 * Exercises the save and load controllers against real store files through the storage fixture,
 * with a SignalLog recording the completion signals and activeGameChanged. Slot 0 holds the
 * auto-save and slots 1 to 3 the player's saves; the in-memory slot list grows to the highest slot
 * written, with null gaps. Saves are requested through EventBus and loads run through
 * loadController, and tests that reload replace Main::saves and the controller's saves together.
 * Damaged files or slots are kept beside the file with a .bad suffix and reported in messages,
 * failed writes are reported and never announced as complete, and StoreNotice turns store errors
 * into the words the player sees.
 */
#include "game/controller/AutoSaveController.h"
#include "game/controller/StoreNotice.h"
#include "game/dbvos/CharacterRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/model/GameDate.h"
#include "game/model/Player.h"
#include "game/support/StorageFixture.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/StoreFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace maid::test {
namespace {

using pf::rt::Array;
using pf::rt::LocalDate;
using pf::rt::Record;

class StorageControllersTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        log.attach(EventBus::saveGameDataComplete, "saveGameDataComplete");
        log.attach(EventBus::saveSettingsComplete, "saveSettingsComplete");
        log.attach(EventBus::loadGameDataComplete, "loadGameDataComplete");
        log.attach(EventBus::loadGameSettingsComplete, "loadGameSettingsComplete");
        log.attach(EventBus::activeGameChanged, "activeGameChanged");
    }

    // The slots array as it stands in the saves store, not the in-memory list.
    std::vector<Dynamic> storedSlots() const
    {
        return stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray();
    }
    Saves::SlotList& slots() const { return Main::saves->get_saveSlots(); }

    SignalLog log;
};

TEST_F(StorageControllersTest, WithoutStoresEverythingStartsEmptyAndLoadingStillCompletes)
{
    Main::settings->scaleToFit = true;
    // With no files, the settings go back to their defaults even though scaleToFit was set to
    // true, and both loads still signal completion, settings first.
    loadController->loadSettings();
    loadController->loadGames();
    EXPECT_FALSE(Main::settings->scaleToFit);
    EXPECT_FALSE(Main::settings->showDebugInfo);
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(Main::saves->get_autosave(), nullptr);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "loadGameSettingsComplete", "loadGameDataComplete" }));
    EXPECT_EQ(log.payloads[0].as<Settings>(), Main::settings);
    EXPECT_EQ(log.payloads[1].as<Saves>(), Main::saves);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StorageControllersTest, SavingInASlotStoresACopyAndGrowsTheSlotList)
{
    // With no active game, a slot save writes no file and sends nothing.
    EventBus::requestSaveInSlot.dispatch(3);
    EXPECT_FALSE(std::filesystem::exists(savesFile())) << "no game, nothing saved";
    EXPECT_TRUE(log.entries.empty());

    auto game = startGame();
    game->money = 3;
    game->hearts = 1;
    LocalDate before = LocalDate::now();
    // Saving in slot 3 grows the list to four entries, with slots 0 to 2 left null both in memory
    // and in the file.
    EventBus::requestSaveInSlot.dispatch(3);
    ASSERT_EQ(slots().size(), 4u);
    EXPECT_EQ(slots()[0], nullptr);
    auto copy = slots()[3];
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, game);
    EXPECT_EQ(copy->money, 1200000);
    EXPECT_EQ(copy->hearts, 5);
    // The copy's update time falls between the moments just before and just after the save.
    EXPECT_GE(copy->dateLastUpdated, before);
    EXPECT_LE(copy->dateLastUpdated, LocalDate::now());
    std::vector<Dynamic> written = storedSlots();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_TRUE(written[0].isNull() && written[1].isNull() && written[2].isNull());
    EXPECT_EQ(written[3].field("saveName"), Dynamic("2001/01/01, 0 maids"));
    EXPECT_EQ(log.entries, std::vector<std::string> { "saveGameDataComplete" });
    EXPECT_EQ(log.payloads[0].as<SaveController>(), saveController);
}

TEST_F(StorageControllersTest, AutoSavesGoToSlotZeroEveryMonthChange)
{
    auto autoSave = std::make_shared<AutoSaveController>();
    autoSave->setup();
    // Without a game, the month change saves nothing.
    EventBus::monthChange.dispatch(nullptr);
    EXPECT_TRUE(slots().empty()) << "no game, nothing saved";

    startGame();
    hireMaid("Ann", 0);
    // With a game it writes slot 0 only, so the list has one entry.
    EventBus::monthChange.dispatch(nullptr);
    ASSERT_EQ(slots().size(), 1u);
    ASSERT_NE(Main::saves->get_autosave(), nullptr);
    EXPECT_EQ(Main::saves->get_autosave()->hiredMaids.size(), 1u);
    EXPECT_EQ(storedSlots().size(), 1u);
    EXPECT_EQ(log.count("saveGameDataComplete"), 1u);
}

TEST_F(StorageControllersTest, ASlotPayloadOtherThanOneToThreeWritesNothing)
{
    auto game = startGame();
    // Slot 1 makes the list two long; each bad payload below must throw and leave it at that
    // length.
    EventBus::requestSaveInSlot.dispatch(1);
    // 0 is the auto-save slot, 4 and -1 are out of range, 2.5 is not whole, and a string, a null
    // and a game are not numbers.
    const Dynamic payloads[] = { 0, 4, -1, 2.5, "2", nullptr, Dynamic(game) };
    for (const Dynamic& payload : payloads) {
        EXPECT_THROW(EventBus::requestSaveInSlot.dispatch(payload), std::runtime_error) << payload.describe();
        EXPECT_EQ(slots().size(), 2u) << payload.describe();
        EXPECT_EQ(slots()[0], nullptr) << "the auto-save slot is not written";
    }
    EXPECT_EQ(storedSlots().size(), 2u);
    EXPECT_EQ(log.count("saveGameDataComplete"), 1u);
    // 2.0 is a whole number, so it counts as slot 2 and grows the list to three.
    EventBus::requestSaveInSlot.dispatch(2.0);
    EXPECT_EQ(slots().size(), 3u);
}

TEST_F(StorageControllersTest, ALoadedGameIsACopySoLaterSavesLeaveItsSlotAsSaved)
{
    auto game = startGame();
    buyEstate(71);
    EventBus::requestSaveInSlot.dispatch(2);
    auto slotGame = slots()[2];

    // Loading gives a new game object, announced with activeGameChanged.
    EventBus::requestLoadSaveGame.dispatch(slotGame);
    auto playing = Main::saves->activeGame;
    EXPECT_NE(playing, slotGame);
    EXPECT_EQ(log.entries.back(), "activeGameChanged");
    EXPECT_EQ(log.payloads.back().as<SaveGame>(), playing);
    ASSERT_EQ(playing->estates.size(), 1u);

    // A maid added to the game in play, then auto-saved and saved in slot 1, reaches slots 0 and 1
    // but not the slot the game was loaded from.
    Main::saves->activeGame->hiredMaids.push_back(std::make_shared<Maid>());
    EventBus::requestAutoSave.dispatch(nullptr);
    EventBus::requestSaveInSlot.dispatch(1);
    EXPECT_TRUE(slotGame->hiredMaids.empty());
    std::vector<Dynamic> written = storedSlots();
    EXPECT_EQ(written[0].field("hiredMaids").asArray().size(), 1u);
    EXPECT_EQ(written[1].field("hiredMaids").asArray().size(), 1u);
    EXPECT_TRUE(written[2].field("hiredMaids").asArray().empty()) << "the loaded slot is not rewritten";

    // An integer payload is not a game, so the game in play stays.
    EventBus::requestLoadSaveGame.dispatch(7);
    EXPECT_EQ(Main::saves->activeGame, playing) << "a payload that is no game loads nothing";
}

TEST_F(StorageControllersTest, AStoredFileWrittenByHandLoadsBackAndItsOtherKeysSurvive)
{
    // Keys in another order than they are written, an unknown key in a game, the three date lengths.
    writeFile(savesFile(),
        "oy5:extray4:keepy5:savesoy5:slotsanoy7:estatesaoy4:namey4:Homey8:locationi71y4:typei1ghy8:gameDatey17:1%3A2%"
        "3A3%3A4%3A5y10:hiredMaidsaoy4:namey10:Ann%20Reedy18:assignedLocationIdi71y6:skillsai2hghy6:playeroy9:"
        "characteri2y10:playerNamey4:Quengy4:moody5:sunnyy8:saveNamey3:oldy11:dateCreatedy25:2020-01-02%2003%3A04%"
        "3A05gu2hy15:dateLastUpdatedy10:2021-03-04y11:dateCreatedy12:05%3A06%3A07gg");
    // Loading must report nothing; the fields read from each slot are checked below, and slots
    // held as null stay null.
    loadController->loadGames();
    EXPECT_TRUE(messages.empty()) << messages.front();
    // A time alone reads as that time on 1970-01-01, and a date alone as midnight.
    EXPECT_EQ(Main::saves->dateCreated, LocalDate::fromString("1970-01-01 05:06:07"));
    EXPECT_EQ(Main::saves->dateLastUpdated, LocalDate::fromString("2021-03-04 00:00:00"));
    ASSERT_EQ(slots().size(), 4u);
    EXPECT_EQ(slots()[0], nullptr);
    EXPECT_EQ(slots()[2], nullptr);
    EXPECT_EQ(slots()[3], nullptr);
    auto game = slots()[1];
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->saveName, "2001/02/18, 1 maids");
    EXPECT_EQ(game->gameDate->serialize(), "1:2:3:4:5");
    EXPECT_EQ(game->dateCreated, LocalDate::fromString("2020-01-02 03:04:05"));
    EXPECT_EQ(game->player->playerName, "Quen");
    EXPECT_EQ(game->player->character, Main::dbvos->CHARACTER->getRowCast(2));
    ASSERT_EQ(game->hiredMaids.size(), 1u);
    EXPECT_EQ(game->hiredMaids[0]->name, "Ann Reed");
    EXPECT_EQ(game->hiredMaids[0]->assignedLocationId, 71);
    ASSERT_EQ(game->hiredMaids[0]->skills.size(), 1u);
    EXPECT_EQ(game->hiredMaids[0]->skills[0]->get_id(), 2);
    ASSERT_EQ(game->estates.size(), 1u);
    EXPECT_EQ(game->estates[0]->getName(), "Home");
    EXPECT_EQ(game->estates[0]->getId(), 71);
    EXPECT_EQ(game->estates[0]->getType()->name, "Mansion");

    // Saving writes into the store's existing data, so the unknown top-level key is still there
    // afterwards.
    saveController->saveGames();
    auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
    EXPECT_EQ(store->data.field("extra"), Dynamic("keep"));
    EXPECT_EQ(store->data.field("saves").field("slots").asArray()[1].field("saveName"), Dynamic("2001/02/18, 1 maids"));
    EXPECT_EQ(log.entries, (std::vector<std::string> { "loadGameDataComplete", "saveGameDataComplete" }));
}

TEST_F(StorageControllersTest, AnUndecodableSavesFileIsKeptReportedAndLoadingCompletes)
{
    writeFile(savesFile(), "oy5:savesoy5:slotsaoy8:saveName");
    ::testing::internal::CaptureStderr();
    // Stderr is captured to keep the failure trace quiet; the slots stay empty, loading still
    // completes, and the original bytes are copied to a .bad file named in the message.
    loadController->loadGames();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(log.entries, std::vector<std::string> { "loadGameDataComplete" });
    std::filesystem::path backup = savesFile().string() + ".bad";
    EXPECT_EQ(readFile(backup), "oy5:savesoy5:slotsaoy8:saveName");
    EXPECT_EQ(messages,
        std::vector<std::string> {
            "Could not read the saved games; the file was kept as net.vorrelt.games.maid.saves.sol.bad." });
}

TEST_F(StorageControllersTest, ASlotThatCannotBeReadIsReportedWhileTheOthersLoadAndTheFileIsKept)
{
    auto game = startGame();
    EventBus::requestSaveInSlot.dispatch(1);
    EventBus::requestSaveInSlot.dispatch(2);
    EventBus::requestSaveInSlot.dispatch(3);
    {
        auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
        // Gives slot 1 a three-part game date, which the load below fails to read.
        store->data.asRecord()["saves"].asRecord()["slots"].asArray()[1].asRecord()["gameDate"] = "1:1:1";
        store->flush();
    }
    std::string text = readFile(savesFile());

    // A fresh Saves, given to both Main and the load controller, so the load starts from nothing.
    Main::saves = std::make_shared<Saves>();
    loadController->saves = Main::saves;
    ::testing::internal::CaptureStderr();
    loadController->loadGames();
    std::string traced = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.entries.back(), "loadGameDataComplete");
    ASSERT_EQ(slots().size(), 4u);
    // Only slot 1 is lost; the other slots still load.
    EXPECT_EQ(slots()[1], nullptr);
    EXPECT_NE(slots()[2], nullptr);
    EXPECT_NE(slots()[3], nullptr);
    std::filesystem::path backup = savesFile().string() + ".bad";
    EXPECT_EQ(messages,
        std::vector<std::string> {
            "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad." });
    EXPECT_NE(
        traced.find("Could not read saved game 1: Unexpected string format for Game Date: (1:1:1)."), std::string::npos)
        << traced;
    EXPECT_NE(traced.find("Kept as " + backup.string() + "."), std::string::npos) << traced;
    EXPECT_EQ(readFile(backup), text);
    EXPECT_EQ(readFile(savesFile()), text) << "the file itself is left until the next save";
}

TEST_F(StorageControllersTest, AnUnreadableSlotReadsBackFromTheWrittenFileAsItWasStored)
{
    // Slot 1's calendar has three parts; its keys stand in the order the store writes them.
    const std::string unreadableSlot
        = "oy11:dateCreatedy25:2020-01-02%2003%3A04%3A05y7:estatesaoy8:locationi71y4:namey4:Homey4:typei1ghy8:"
          "gameDatey9:1%3A2%3A3y10:hiredMaidsaoy18:assignedLocationIdi71y4:namey10:Ann%20Reedy6:skillsai2hghy6:"
          "playeroy9:characteri2y10:playerNamey4:Quengy8:saveNamey3:oldg";
    // The file holds three slots, as the three-entry list after loading shows.
    writeFile(savesFile(), "oy5:savesoy5:slotsan" + unreadableSlot + "nhgg");
    ::testing::internal::CaptureStderr();
    loadController->loadGames();
    std::string traced = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages,
        std::vector<std::string> {
            "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad." });
    EXPECT_NE(
        traced.find("Could not read saved game 1: Unexpected string format for Game Date: (1:2:3)."), std::string::npos)
        << traced;
    // All three entries are null in memory, slot 1 because it could not be read.
    EXPECT_EQ(slots(), Saves::SlotList(3));
    // Not even the copy beside the file is needed to keep it.
    std::filesystem::remove(savesFile().string() + ".bad");

    startGame();
    // Writing slots 2 and 0 rewrites the file, and slot 1 must come out just as it was read.
    EventBus::requestSaveInSlot.dispatch(2);
    EventBus::requestAutoSave.dispatch(nullptr);
    // The file shares repeated texts between slots: the slot is compared decoded from the file.
    ASSERT_EQ(storedSlots().size(), 3u);
    EXPECT_EQ(storedSlots()[1], pf::serial::Unserializer::run(unreadableSlot));
    EXPECT_TRUE(storedSlots()[0].isRecord());
    EXPECT_TRUE(storedSlots()[2].isRecord());

    EventBus::requestSaveInSlot.dispatch(1);
    EXPECT_EQ(storedSlots()[1].field("gameDate"), Dynamic("1:1:1:1:1")) << "saving over the slot replaces it";
}

TEST_F(StorageControllersTest, AFailedWriteIsReportedAndNotAnnouncedAsSaved)
{
    startGame();
    // Makes every store fail before the three saves.
    blockTheStores();
    ::testing::internal::CaptureStderr();
    EventBus::requestSaveInSlot.dispatch(1);
    EventBus::requestAutoSave.dispatch(nullptr);
    EventBus::requestSettingsSave.dispatch(nullptr);
    ::testing::internal::GetCapturedStderr();
    // None of the three saves sends a completion signal; each failure gives its own message, so
    // the game's message appears twice.
    EXPECT_TRUE(log.entries.empty()) << log.entries.front();
    EXPECT_EQ(messages,
        (std::vector<std::string> { "The game was not saved: the saves file cannot be opened.",
            "The game was not saved: the saves file cannot be opened.",
            "The settings were not saved: the settings file cannot be opened." }));
    EXPECT_TRUE(slots().empty()) << "memory keeps what the store holds";
}

TEST_F(StorageControllersTest, ClearingAllSavesIsWrittenAtOnceAndLeavesTheGameInPlay)
{
    auto game = startGame();
    EventBus::requestAutoSave.dispatch(nullptr);
    EventBus::requestSaveInSlot.dispatch(2);
    // After the auto-save and slot 2 the list is three long; clearing keeps that length but nulls
    // every entry.
    EventBus::requestClearAllSaves.dispatch(nullptr);
    EXPECT_EQ(slots().size(), 3u);
    for (const auto& slot : slots())
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(Main::saves->activeGame, game);
    std::vector<Dynamic> written = storedSlots();
    ASSERT_EQ(written.size(), 3u);
    for (const Dynamic& slot : written)
        EXPECT_TRUE(slot.isNull());

    // Reloading from the written file gives three nulls again.
    Main::saves = std::make_shared<Saves>();
    loadController->saves = Main::saves;
    loadController->loadGames();
    EXPECT_EQ(slots(), Saves::SlotList(3)) << "the cleared games do not come back at the next start";
}

TEST_F(StorageControllersTest, SettingsAreWrittenWholeAndReadBack)
{
    // A settings file with a key the game does not use.
    writeFile(settingsFile(), "oy5:otheri4g");
    Main::settings->scaleToFit = true;
    // The save keeps that key beside the game's settings, as stored() reads it back.
    EventBus::requestSettingsSave.dispatch(nullptr);
    EXPECT_EQ(log.entries, std::vector<std::string> { "saveSettingsComplete" });
    EXPECT_EQ(stored(GameStores::SETTINGS, "other"), Dynamic(4));
    Main::settings->scaleToFit = false;
    // Loading restores scaleToFit as true from the file and leaves showDebugInfo false.
    loadController->loadSettings();
    EXPECT_TRUE(Main::settings->scaleToFit);
    EXPECT_FALSE(Main::settings->showDebugInfo);
}

// The system's reasons for a failed store, in the player's words; anything else in general words.
TEST(StoreNotice, TheSystemsReasonsBecomeAFewWordsThePlayerCanActOn)
{
    struct Case {
        int errorNumber;
        const char* reason;
    };
    // EDQUOT joins ENOSPC as a full disk and EPERM joins EACCES; ENOTDIR, EISDIR and ELOOP all
    // mean the file cannot be opened; EIO and 0 fall to the general words.
    const Case cases[] = {
        { ENOSPC, "the disk is full" },
        { EDQUOT, "the disk is full" },
        { EROFS, "the disk is read-only" },
        { EACCES, "access to the saves file was refused" },
        { EPERM, "access to the saves file was refused" },
        { ENOTDIR, "the saves file cannot be opened" },
        { EISDIR, "the saves file cannot be opened" },
        { ELOOP, "the saves file cannot be opened" },
        { ENOLCK, "the saves folder could not be locked" },
        { EIO, "the saves file could not be used" },
        { 0, "the saves file could not be used" },
    };
    for (const Case& c : cases) {
        // The error's text, path included, does not appear in the result; only the error number
        // picks the words.
        pf::store::StoreError error("Could not write /home/someone/.local/share/saves.sol", c.errorNumber);
        // The second argument names the file in the result, as the general words show.
        EXPECT_EQ(StoreNotice::reason(error, "the saves file"), c.reason) << c.errorNumber;
    }
    // An error that is not a store error gets the general words for the named file.
    EXPECT_EQ(StoreNotice::reason(std::runtime_error("Cannot serialise"), "the settings file"),
        "the settings file could not be used");

    // A damaged file left where it is: whatever refused the move, the same words, and the copy kept.
    const pf::store::StoreError refused("Could not move aside /home/someone/.local/share/saves.sol", ENOSPC);
    // Only the copy's file name, not its folder, is given to the player.
    EXPECT_EQ(
        StoreNotice::reason(pf::store::FileNotMovedAside(refused, "/home/someone/saves.sol.bad-2"), "the saves file"),
        "the saves file is damaged and could not be moved aside; a copy was kept as saves.sol.bad-2");
    // With no copy kept, the words end after "moved aside".
    EXPECT_EQ(StoreNotice::reason(pf::store::FileNotMovedAside(refused, std::nullopt), "the settings file"),
        "the settings file is damaged and could not be moved aside");
}

} // namespace
} // namespace maid::test
