/*
 * Exercises the save model: SaveGame, Player, Settings and the Saves store, mostly through
 * serialize and readFrom round trips on Dynamic records. SaveGame's label, copy and repeated reads
 * are checked against a live game built with the fixture's startGame, buyEstate and hireMaid.
 * Saves treats slot 0 as the auto-save and reports each record it cannot read with its slot and
 * reason. It writes such a record back unchanged until forgetRecordsSavedOver runs while a game
 * occupies that slot. DamagedGameTest edits one field of a good game record to check that reading
 * refuses values outside the ranges play reaches.
 */
#include "game/dbvos/CharacterRow.h"
#include "game/model/GameDate.h"
#include "game/model/Player.h"
#include "game/model/Settings.h"
#include "game/provider/OutfitProvider.h"
#include "game/support/RulesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace maid::test {
namespace {

using pf::rt::Array;
using pf::rt::LocalDate;
using pf::rt::Record;

using SavedGamesTest = RulesFixture;

TEST_F(SavedGamesTest, ANewGameHoldsItsStartingValues)
{
    // A default game starts at 1,200,000 money and 5 hearts, with no maids, estates, player name
    // or character.
    SaveGame game;
    EXPECT_EQ(game.money, 1200000);
    EXPECT_EQ(game.hearts, 5);
    EXPECT_EQ(game.saveName, "save name");
    EXPECT_TRUE(game.hiredMaids.empty());
    EXPECT_TRUE(game.estates.empty());
    EXPECT_EQ(game.currentMaid, nullptr);
    EXPECT_EQ(game.currentEstate, nullptr);
    EXPECT_EQ(game.player->playerName, std::nullopt);
    EXPECT_EQ(game.player->character, nullptr);
    EXPECT_LE(game.dateCreated, LocalDate::now());
    // invoiceFor subtracts even past zero, 1,200,000 - 1,500,000 = -300,000, and credit adds the
    // amount back.
    game.invoiceFor(1500000, "Purchased Somewhere");
    EXPECT_EQ(game.money, -300000);
    game.credit(300000, "");
    EXPECT_EQ(game.money, 0);
}

TEST_F(SavedGamesTest, TheLabelIsTheShortDateAndTheMaidCountAndLagsOneWrite)
{
    auto game = startGame();
    // startGame's date gives 2001/01/01 in the label.
    EXPECT_EQ(game->describeSaveName(), "2001/01/01, 0 maids");
    hireMaid("Ann", 0);
    // serialize writes the label it held and only then recomputes it from the current maids. So
    // the record keeps "save name" while the game now counts 1 maid.
    Dynamic record = game->serialize();
    EXPECT_EQ(record.field("saveName"), Dynamic("save name")) << "the record keeps the label from before the write";
    EXPECT_EQ(game->saveName, "2001/01/01, 1 maids");
    hireMaid("Bea", 0);
    // The second hire shows the lag: this write stores the one-maid label computed by the previous
    // write, not the two maids now hired.
    EXPECT_EQ(game->serialize().field("saveName"), Dynamic("2001/01/01, 1 maids"));

    SaveGame read;
    // readFrom computes the label from what it read, the one maid in the record.
    read.readFrom(record);
    EXPECT_EQ(read.saveName, "2001/01/01, 1 maids") << "reading recomputes the label";
}

TEST_F(SavedGamesTest, ACopyKeepsTheStoredFieldsAndResetsTheRest)
{
    auto game = startGame();
    game->player->character = Main::dbvos->CHARACTER->getRowCast(3);
    game->player->playerName = "Quen";
    game->dateCreated = LocalDate::fromString("2020-05-06 07:08:09");
    // Forty-five advances move the game date off its start, so the copy's equal date is a real
    // carry-over.
    for (int i = 0; i < 45; ++i)
        game->gameDate->advance();
    auto estate = buyEstate(71);
    auto maid = hireMaid("Ann", 71);
    OutfitProvider::assignOutfit(*maid);
    game->money = 5;
    game->hearts = 2;
    game->currentEstate = estate;
    game->currentMaid = maid;

    // copy rebuilds the player, game date, maids and estates as new objects with equal records. It
    // puts money, hearts and the current estate and maid back to a new game's values.
    auto copy = game->copy();
    EXPECT_EQ(copy->player->character, game->player->character);
    EXPECT_EQ(copy->player->playerName, "Quen");
    EXPECT_NE(copy->player, game->player);
    EXPECT_EQ(copy->dateCreated, game->dateCreated);
    EXPECT_EQ(copy->gameDate->serialize(), game->gameDate->serialize());
    EXPECT_NE(copy->gameDate, game->gameDate);
    ASSERT_EQ(copy->hiredMaids.size(), 1u);
    EXPECT_NE(copy->hiredMaids[0], maid);
    EXPECT_EQ(copy->hiredMaids[0]->serialize(), maid->serialize());
    ASSERT_EQ(copy->estates.size(), 1u);
    EXPECT_EQ(copy->estates[0]->serialize(), estate->serialize());
    EXPECT_EQ(copy->money, 1200000);
    EXPECT_EQ(copy->hearts, 5);
    EXPECT_EQ(copy->currentEstate, nullptr);
    EXPECT_EQ(copy->currentMaid, nullptr);
    EXPECT_EQ(copy->saveName, game->saveName);
}

TEST_F(SavedGamesTest, ReadingRefillsTheSameListsAndTakesDefaultsForMissingKeys)
{
    auto game = startGame();
    buyEstate(71);
    hireMaid("Ann", 71);
    Dynamic record = game->serialize();
    // Keeping a reference shows readFrom clears and refills the same vector in place, without
    // replacing it.
    auto& maids = game->hiredMaids;
    game->readFrom(record);
    game->readFrom(record);
    EXPECT_EQ(&maids, &game->hiredMaids);
    EXPECT_EQ(game->hiredMaids.size(), 1u) << "reading twice does not duplicate";
    EXPECT_EQ(game->estates.size(), 1u);

    game->player->playerName = "Quen";
    game->player->character = Main::dbvos->CHARACTER->getRowCast(2);
    LocalDate created = game->dateCreated;
    // Missing player keys reset the player, but a missing dateCreated leaves the held date. A
    // number or null where a list belongs reads as an empty list.
    game->readFrom(Record { { "hiredMaids", 7 }, { "estates", nullptr } });
    EXPECT_EQ(game->player->playerName, std::nullopt);
    EXPECT_EQ(game->player->character, nullptr);
    EXPECT_EQ(game->dateCreated, created);
    EXPECT_TRUE(game->hiredMaids.empty()) << "a list that is not a list reads as empty";
    EXPECT_TRUE(game->estates.empty());
}

TEST_F(SavedGamesTest, PlayerRecordsLeaveOutWhatIsNotSet)
{
    Player player;
    // An unset name and character are both left out, so a new player writes an empty record.
    EXPECT_EQ(player.serialize(), Dynamic(Record {}));
    // An id with no CHARACTER row reads as no character, while the name is still taken.
    player.readFrom(Record { { "playerName", "Quen" }, { "character", 99 } });
    EXPECT_EQ(player.playerName, "Quen");
    EXPECT_EQ(player.character, nullptr) << "an id without a row";
    // Each read starts over: the missing name becomes unset, and the text "4" finds row 4, which
    // is written back as the number 4.
    player.readFrom(Record { { "character", "4" } });
    EXPECT_EQ(player.playerName, std::nullopt);
    ASSERT_NE(player.character, nullptr);
    EXPECT_EQ(player.character->name, "Inventor");
    EXPECT_EQ(player.serialize(), Dynamic(Record { { "character", 4 } }));
}

TEST_F(SavedGamesTest, SettingsAreOnOnlyForTheTextTrue)
{
    struct Case {
        Dynamic stored;
        bool on;
    };
    // Only the text "true" and the boolean true turn the setting on; other spellings, 1 and null
    // read as off.
    const Case cases[] = { { "true", true }, { true, true }, { "True", false }, { "1", false }, { 1, false },
        { "yes", false }, { nullptr, false } };
    Settings settings;
    for (const auto& c : cases) {
        // Each row starts from the opposite value, so a read that kept the held value would fail.
        settings.showDebugInfo = !c.on;
        // scaleToFit is missing from every record and is set to true first, so a reset by a
        // missing key shows.
        settings.scaleToFit = true;
        settings.readFrom(Record { { "showDebugInfo", c.stored } });
        EXPECT_EQ(settings.showDebugInfo, c.on) << c.stored.describe();
        EXPECT_FALSE(settings.scaleToFit) << "a missing key is off, whatever was held";
    }
    settings.scaleToFit = true;
    // Both values are written as the texts "true" and "false".
    EXPECT_EQ(settings.serialize(), Dynamic(Record { { "showDebugInfo", "false" }, { "scaleToFit", "true" } }));
    // A null store reads as if every key were missing.
    settings.readFrom(nullptr);
    EXPECT_FALSE(settings.scaleToFit);
}

TEST_F(SavedGamesTest, SlotsKeepTheirNumbersAndTheAutoSaveIsSlotZero)
{
    Saves saves;
    EXPECT_EQ(saves.get_autosave(), nullptr);
    auto game = std::make_shared<SaveGame>();
    // set_autosave puts the game in slot 0, grows the list to one, and returns the same game.
    EXPECT_EQ(saves.set_autosave(game), game);
    EXPECT_EQ(saves.get_saveSlots().size(), 1u);
    // get_saveSlots hands out the list itself, so resizing it here changes what serialize writes.
    saves.get_saveSlots().resize(4);
    saves.get_saveSlots()[3] = std::make_shared<SaveGame>();
    EXPECT_EQ(saves.get_saveSlots().size(), 4u) << "the live list";

    // Empty slots are written as null, so later slots keep their numbers.
    Dynamic record = saves.serialize();
    const Array& slots = record.field("slots").asArray();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[1].isNull());
    EXPECT_TRUE(slots[2].isNull());

    Saves read;
    // An empty result means every slot was read, and the read leaves activeGame unset.
    EXPECT_TRUE(read.readFrom(record).empty());
    ASSERT_EQ(read.get_saveSlots().size(), 4u);
    EXPECT_NE(read.get_autosave(), nullptr);
    EXPECT_EQ(read.get_saveSlots()[1], nullptr);
    EXPECT_EQ(read.get_saveSlots()[2], nullptr);
    EXPECT_NE(read.get_saveSlots()[3], nullptr);
    Dynamic written = read.serialize();
    const Array& again = written.field("slots").asArray();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_TRUE(again[1].isNull() && again[2].isNull() && again[3].isRecord());
    EXPECT_EQ(read.activeGame, nullptr);
}

TEST_F(SavedGamesTest, ASlotThatCannotBeReadStaysEmptyAndTheOthersAreRead)
{
    auto game = startGame();
    hireMaid("Ann", 0);
    Dynamic good = game->serialize();
    // Copies the good record with one key replaced, so one slot at a time can be damaged.
    auto withValue = [&](const char* key, Dynamic value) {
        Dynamic record = good;
        record.asRecord()[key] = std::move(value);
        return record;
    };
    // Slot 0 has a malformed dateCreated, slot 2 a three-part gameDate, and slot 3 a maid with an
    // unknown accessory. Slots 1 and 4 are intact.
    Dynamic record = Record {
        { "dateCreated", "2020-01-02 03:04:05" },
        { "slots",
            Array { withValue("dateCreated", "2020-1-2"), good, withValue("gameDate", "1:2:3"),
                withValue("hiredMaids", Array { Record { { "accessory", "Crown" } } }), good } },
    };
    Saves saves;
    auto unreadable = saves.readFrom(record);
    // Each failure names its slot, with the auto-save for slot 0 and "saved game N" otherwise,
    // followed by the reading error. Failed slots stay null, and the rest are still read.
    ASSERT_EQ(unreadable.size(), 3u);
    EXPECT_EQ(unreadable[0].slot, 0u);
    EXPECT_EQ(unreadable[0].detail, "the auto-save: Invalid date format : 2020-1-2");
    EXPECT_EQ(unreadable[1].slot, 2u);
    EXPECT_EQ(unreadable[1].detail.rfind("saved game 2: ", 0), 0u) << unreadable[1].detail;
    EXPECT_EQ(unreadable[2].slot, 3u);
    EXPECT_EQ(unreadable[2].detail.rfind("saved game 3: Invalid constructor", 0), 0u) << unreadable[2].detail;
    auto& slots = saves.get_saveSlots();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[2], nullptr);
    EXPECT_EQ(slots[3], nullptr);
    ASSERT_NE(slots[1], nullptr);
    ASSERT_NE(slots[4], nullptr);
    EXPECT_EQ(slots[4]->hiredMaids.size(), 1u);
    // The store's own dateCreated is read as well.
    EXPECT_EQ(saves.dateCreated, LocalDate::fromString("2020-01-02 03:04:05"));

    // A failure of the whole set comes back as one entry with no slot number: a bad
    // dateLastUpdated, slots that are not a list, or a store that is not a record.
    const std::pair<Dynamic, const char*> unreadableSets[] = {
        { Record { { "dateLastUpdated", "yesterday" } },
            "the dates of the saved games: Invalid date format : yesterday" },
        { Record { { "slots", "none" } }, "the save slots: they are not a list" },
        { Dynamic(3), "the saved games: the store holds no record of them" },
    };
    for (const auto& [stored, detail] : unreadableSets) {
        unreadable = saves.readFrom(stored);
        ASSERT_EQ(unreadable.size(), 1u) << detail;
        EXPECT_EQ(unreadable[0].slot, std::nullopt) << detail;
        EXPECT_EQ(unreadable[0].detail, detail);
    }
}

// A game record with one maid at a bought estate, changed at one place by `change`.
class DamagedGameTest : public RulesFixture {
protected:
    // Builds a game with estate 71 bought and the maid Ann born in week 900, serializes it, and
    // lets change edit the record in place before returning it.
    Dynamic gameRecord(const std::function<void(pf::rt::Record& game)>& change)
    {
        auto game = startGame();
        buyEstate(71);
        hireMaid("Ann", 71)->birthDateInWeeks = 900;
        Dynamic record = game->serialize();
        change(record.asRecord());
        return record;
    }
    // Expects the named list to hold at least one record and returns the first one, for editing in
    // place.
    static pf::rt::Record& first(pf::rt::Record& game, const char* list)
    {
        return game[list].asArray().front().asRecord();
    }
    // The message of what reading the record into a new game throws; empty when it reads.
    static std::string readingFailure(const Dynamic& record)
    {
        try {
            // A fresh SaveGame, so nothing held by the fixture's game takes part in the read.
            SaveGame().readFrom(record);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(DamagedGameTest, AnEstateTheGameCannotPlaceRefusesTheGame)
{
    struct Case {
        const char* key;
        Dynamic stored; // null: the key left out
        std::string failure;
    };
    for (const Case& c : std::vector<Case> {
             { "type", nullptr, "The estate Home cannot be placed: it has no type" },
             { "type", 99, "The estate Home cannot be placed: it has an unknown type 99" },
             { "location", nullptr, "The estate Home cannot be placed: it has no location" },
             { "location", 9999, "The estate Home cannot be placed: it has an unknown location 9999" },
         }) {
        Dynamic record = gameRecord([&](pf::rt::Record& game) {
            auto& estate = first(game, "estates");
            // Renaming the estate to Home lets each message be matched in full.
            estate["name"] = "Home";
            if (c.stored.isNull())
                estate.erase(c.key);
            else
                estate[c.key] = c.stored;
        });
        EXPECT_EQ(readingFailure(record), c.failure) << c.key << " " << c.stored.describe();
    }
}

// Numbers no play can reach, each of which once overflowed a sum or a week count.
TEST_F(DamagedGameTest, NumbersPlayCannotReachRefuseTheGame)
{
    struct Case {
        std::function<void(pf::rt::Record&)> change;
        std::string failure;
    };
    // tasks is the first estate's record of waiting-task counts, keyed by short codes, and maid is
    // the first hired maid's record.
    auto tasks = [](pf::rt::Record& game) -> pf::rt::Record& { return first(game, "estates")["tasks"].asRecord(); };
    auto maid = [](pf::rt::Record& game) -> pf::rt::Record& { return first(game, "hiredMaids"); };
    // The limits are: waiting tasks 0 to 5, year 1 to 100000, month 1 to 12, week 1 to 4, day 1 to
    // 7, tick 1 to 20, birth week 0 to 16777216, and work left 0 to 100. The date text's parts run
    // year:month:week:day:tick.
    for (const Case& c : std::vector<Case> {
             { [&](auto& game) { tasks(game)["sv"] = 2147483647; },
                 "The count of waiting tasks sv of the estate Brides Bay is 2147483647, outside 0 to 5" },
             { [&](auto& game) { tasks(game)["ck"] = -5; },
                 "The count of waiting tasks ck of the estate Brides Bay is -5, outside 0 to 5" },
             { [&](auto& game) { tasks(game)["se"] = 6; },
                 "The count of waiting tasks se of the estate Brides Bay is 6, outside 0 to 5" },
             { [](auto& game) { game["gameDate"] = "2147483647:1:1:1:1"; },
                 "The year of the game date is 2147483647, outside 1 to 100000" },
             { [](auto& game) { game["gameDate"] = "1:2147483647:1:1:1"; },
                 "The month of the game date is 2147483647, outside 1 to 12" },
             { [](auto& game) { game["gameDate"] = "1:1:5:1:1"; }, "The week of the game date is 5, outside 1 to 4" },
             { [](auto& game) { game["gameDate"] = "1:1:1:2147483647:1"; },
                 "The day of the game date is 2147483647, outside 1 to 7" },
             { [](auto& game) { game["gameDate"] = "1:1:1:1:0"; }, "The tick of the game date is 0, outside 1 to 20" },
             { [&](auto& game) { maid(game)["birthDateInWeeks"] = -2147483647 - 1; },
                 "The birth week of the maid Ann is -2147483648, outside 0 to 16777216" },
             { [&](auto& game) { maid(game)["birthDateInWeeks"] = 2147483647; },
                 "The birth week of the maid Ann is 2147483647, outside 0 to 16777216" },
             { [&](auto& game) {
                  maid(game)["taskInProgress"] = Record { { "type", 1 }, { "remaining", 1e300 } };
              },
                 "The work left on the task of the maid Ann is 1e+300, outside 0 to 100" },
             { [&](auto& game) {
                  maid(game)["taskInProgress"] = Record { { "type", 1 }, { "remaining", -0.5 } };
              },
                 "The work left on the task of the maid Ann is -0.5, outside 0 to 100" },
         }) {
        EXPECT_EQ(readingFailure(gameRecord(c.change)), c.failure);
    }
    // The edges themselves are what play reaches.
    EXPECT_EQ(readingFailure(gameRecord([&](auto& game) {
        // Every value sits at the top of its range at once, so an exclusive bound anywhere would
        // fail the read.
        game["gameDate"] = "100000:12:4:7:20";
        tasks(game)["fn"] = 5;
        maid(game)["birthDateInWeeks"] = 16777216;
        maid(game)["taskInProgress"] = Record { { "type", 1 }, { "remaining", 100 } };
    })),
        "");
}

TEST_F(SavedGamesTest, AnUnreadableSlotIsWrittenBackAsStoredUntilAGameIsSavedOverIt)
{
    auto game = startGame();
    Dynamic good = game->serialize();
    Dynamic damaged = good;
    damaged.asRecord()["gameDate"] = "1:2:3";
    Saves saves;
    // Only slot 1 fails, and the store keeps its record.
    ASSERT_EQ(saves.readFrom(Record { { "slots", Array { nullptr, damaged, good } } }).size(), 1u);
    auto writtenSlots = [&] { return saves.serialize().field("slots").asArray(); };
    // The record that was not read is written back as stored rather than as null.
    EXPECT_EQ(writtenSlots()[1], damaged);

    // Saving over slot 2 and forgetting does not touch slot 1's record, which stays even after
    // every slot is set to null.
    saves.get_saveSlots()[2] = game->copy();
    saves.forgetRecordsSavedOver();
    saves.get_saveSlots().assign(3, nullptr);
    EXPECT_EQ(writtenSlots(), (Array { nullptr, damaged, nullptr })) << "clearing the slots keeps it too";

    // While a game sits in slot 1 it is written instead, and removing it before
    // forgetRecordsSavedOver brings the kept record back.
    saves.get_saveSlots()[1] = game->copy();
    EXPECT_TRUE(writtenSlots()[1].isRecord());
    EXPECT_NE(writtenSlots()[1], damaged);
    saves.get_saveSlots()[1] = nullptr;
    EXPECT_EQ(writtenSlots()[1], damaged) << "until the game saved over it is stored, the record stays";
    saves.get_saveSlots()[1] = game->copy();
    // Forgetting while a game occupies slot 1 drops the record, so the emptied slot then writes
    // null.
    saves.forgetRecordsSavedOver();
    saves.get_saveSlots()[1] = nullptr;
    EXPECT_TRUE(writtenSlots()[1].isNull());

    saves.readFrom(Record { { "slots", Array { nullptr, damaged, good } } });
    // slotsState captures both the slots and the kept records, clearSlots drops both, and
    // restoreSlots puts both back.
    Saves::SlotsState kept = saves.slotsState();
    saves.clearSlots();
    EXPECT_EQ(writtenSlots(), (Array { nullptr, nullptr, nullptr })) << "clearing every slot clears it";
    saves.restoreSlots(kept);
    EXPECT_EQ(writtenSlots()[1], damaged) << "as a write that failed puts it back";
}

// A backup holds what could not be read when it holds every such slot's record at its slot.
TEST_F(SavedGamesTest, ABackupsSlotsHoldTheUnreadableRecordsOnlyWhenEachIsThereAsStored)
{
    Dynamic good = startGame()->serialize();
    Dynamic damaged = good;
    damaged.asRecord()["gameDate"] = "1:2:3";
    Dynamic otherDamage = damaged;
    otherDamage.asRecord()["saveName"] = "other";
    Saves saves;
    // Slot 1 is the only slot that cannot be read.
    saves.readFrom(Record { { "slots", Array { good, damaged } } });
    // True when each kept record sits at its own slot with equal content, whatever the other slots
    // hold, extra slots included. False when it has moved or differs, when the list is too short,
    // or when the value is not a list.
    const std::pair<Dynamic, bool> cases[] = {
        { Array { nullptr, damaged }, true },
        { Array { good, damaged, good }, true },
        { Array { damaged, nullptr }, false },
        { Array { nullptr, otherDamage }, false },
        { Array { nullptr }, false },
        { "slots", false },
    };
    for (const auto& [storedSlots, holds] : cases)
        EXPECT_EQ(saves.holdsUnreadableRecords(storedSlots), holds) << storedSlots.describe();
}

} // namespace
} // namespace maid::test
