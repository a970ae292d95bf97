// Stores the game cannot use as they stand: what is undecodable is kept aside and the game saves
// afresh; what cannot be opened is left where it is, and both loading and saving say why.
#include "game/support/StorageFixture.h"
#include "platform/serial/Unserializer.h"
#include "support/WithoutRootsRights.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace maid::test {
namespace {

namespace fs = std::filesystem;

class UnreadableStoresTest : public StorageFixture { };

TEST_F(UnreadableStoresTest, AStoreHoldingALoneValueIsKeptAsideReportedAtStartAndSavingWorks)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        for (const char* text : { "i5", "n" }) {
            fs::remove_all(folder());
            writeFile(store.file, text);
            fs::path backup = store.file.string() + ".bad";
            EXPECT_EQ(messagesOf(store.load),
                std::vector<std::string> { "Could not read " + store.what + "; the file was kept as "
                    + backup.filename().string() + "." })
                << store.what << " holding " << text;
            EXPECT_NE(traced.find("It was kept as " + backup.string() + "."), std::string::npos) << traced;
            EXPECT_EQ(readFile(backup), text);
            EXPECT_EQ(messagesOf(store.save), std::vector<std::string> {}) << store.what << " holding " << text;
            EXPECT_TRUE(stored(store.name, store.key).isRecord()) << store.what << " holding " << text;
        }
    }
}

// Damage done from outside after the store was read is found by the next write, which opens the
// store afresh: it is told as at start, naming the copy kept, and the write goes on.
TEST_F(UnreadableStoresTest, AStoreDamagedWhileTheGameRunsIsKeptAsideAndToldAtTheNextWrite)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        fs::remove_all(folder());
        store.load();
        ASSERT_EQ(messagesOf(store.save), std::vector<std::string> {}) << store.what;
        writeFile(store.file, "garbage written from outside");

        fs::path backup = store.file.string() + ".bad";
        EXPECT_EQ(messagesOf(store.save),
            std::vector<std::string> { "Could not read " + store.what + "; the file was kept as "
                + backup.filename().string() + "." });
        EXPECT_NE(traced.find("It was kept as " + backup.string() + "."), std::string::npos) << traced;
        EXPECT_EQ(readFile(backup), "garbage written from outside");
        EXPECT_TRUE(stored(store.name, store.key).isRecord()) << store.what << " written afresh";
    }
}

// Every kind of damage that the saved games can take from outside while the game runs, after it
// read them.
struct DamageCase {
    const char* damage;
    std::function<void(Dynamic& data)> change; // of the stored record, written back encoded
    const char* text; // written in place of the file instead, when set
    std::string notice;
    bool inOneSlot = false; // what a start reads into the game's saves and writes back as it was
};

std::vector<DamageCase> damageDuringPlay()
{
    const std::string copyKept = "; a copy was kept as net.vorrelt.games.maid.saves.sol.bad.";
    return {
        { "a slot that does not read",
            [](Dynamic& data) {
                data.asRecord()["saves"].asRecord()["slots"].asArray()[1].asRecord()["gameDate"] = "1:2:3";
            },
            nullptr, "Could not read saved game 1" + copyKept, true },
        { "slots that are not a list", [](Dynamic& data) { data.asRecord()["saves"].asRecord()["slots"] = 5; }, nullptr,
            "Could not read the saved games" + copyKept },
        { "saves that are a number", [](Dynamic& data) { data.asRecord()["saves"] = 7; }, nullptr,
            "Could not read the saved games" + copyKept },
        { "a file that does not decode", nullptr, "oy5:savesoy5:slotsa",
            "Could not read the saved games; the file was kept as net.vorrelt.games.maid.saves.sol.bad." },
    };
}

// Puts the damage in the saves file; gives its bytes then.
std::string damageTheSaves(const DamageCase& c, const fs::path& file)
{
    if (c.change) {
        auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
        c.change(store->data);
        store->flush();
    } else {
        std::ofstream(file, std::ios::binary) << c.text;
    }
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The next save reads the file as the start does, keeps it aside and names the copy, then writes
// the slots the game shows.
TEST_F(UnreadableStoresTest, DamageToTheSavedGamesDuringPlayIsKeptAsideAndToldAndTheSaveGoesOn)
{
    startGame();
    for (const DamageCase& c : damageDuringPlay()) {
        SCOPED_TRACE(c.damage);
        fs::remove_all(folder());
        loadController->loadGames();
        EventBus::requestSaveInSlot.dispatch(1);
        const Dynamic gameInSlot1 = stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1);
        const std::string damaged = damageTheSaves(c, savesFile());

        bool saved = false;
        EventBus::saveGameDataComplete.add(Listener([&saved](const Dynamic&) { saved = true; }));
        EXPECT_EQ(messagesOf([] { EventBus::requestSaveInSlot.dispatch(2); }), std::vector<std::string> { c.notice });
        EventBus::saveGameDataComplete.removeAll();
        EXPECT_NE(traced.find("net.vorrelt.games.maid.saves.sol.bad"), std::string::npos) << traced;
        EXPECT_EQ(readFile(savesFile().string() + ".bad"), damaged);
        EXPECT_FALSE(fs::exists(savesFile().string() + ".bad-2"));
        EXPECT_TRUE(saved);
        Dynamic slots = stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots");
        ASSERT_TRUE(slots.isArray() && slots.asArray().size() == 3u);
        EXPECT_EQ(slots.asArray()[1], gameInSlot1) << "the slot the game shows";
        EXPECT_TRUE(slots.asArray()[2].isRecord()) << "the slot saved";
    }
}

// The same damage where no copy of it can be kept: the saves file links into a folder of the
// player's, from a saves folder they may only read, where the copies would go. Nothing is written
// over what no copy keeps, as for a damaged file that cannot be moved aside: the save is refused
// and says so, and the file stays as it was. So at the next start too, but for a slot that does
// not read, which the game keeps and writes back as it was. Checked as a user to whom file
// permissions apply.
TEST_F(UnreadableStoresTest, DamageDuringPlayThatNoCopyCanKeepIsNotWrittenOver)
{
    const fs::path root = folder().parent_path().parent_path();
    const fs::path linked = root / "synced" / "saves.sol";
    startGame();
    for (const DamageCase& c : damageDuringPlay()) {
        SCOPED_TRACE(c.damage);
        fs::permissions(folder(), fs::perms(0755));
        fs::remove_all(folder());
        fs::remove_all(linked.parent_path());
        fs::create_directories(linked.parent_path());
        fs::create_directories(folder());
        fs::create_symlink(linked, savesFile());
        loadController->loadGames();
        EventBus::requestSaveInSlot.dispatch(1);
        const std::string damaged = damageTheSaves(c, savesFile());
        fs::permissions(folder(), fs::perms(0555));
        for (const fs::path& path : { root, root / "vorrelt games", folder(), linked.parent_path(), linked })
            ::test::handToTheCheckingUser(path);

        const std::string notSaved = "The game was not saved: the saves file is damaged and could not be moved aside.";
        EXPECT_TRUE(::test::holdsWithoutRootsRights([&] {
            return messagesOf([] { EventBus::requestSaveInSlot.dispatch(2); }) == std::vector<std::string> { notSaved }
                && readFile(linked) == damaged;
        }));
        EXPECT_EQ(readFile(linked), damaged);

        const std::vector<std::string> atStart { c.inOneSlot
                ? "Could not read saved game 1; it stays in the saves as it was."
                : "Could not read the saved games: the saves file is damaged and could not be moved aside." };
        EXPECT_TRUE(::test::holdsWithoutRootsRights([&] {
            return messagesOf([this] { loadController->loadGames(); }) == atStart
                && messagesOf([] { EventBus::requestSaveInSlot.dispatch(2); })
                == (c.inOneSlot ? std::vector<std::string> {} : std::vector<std::string> { notSaved });
        }));
        if (c.inOneSlot) {
            EXPECT_EQ(stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1),
                pf::serial::Unserializer::run(damaged).field("saves").field("slots").asArray().at(1));
        } else {
            EXPECT_EQ(readFile(linked), damaged);
        }
        EXPECT_TRUE(fs::is_symlink(savesFile()));
        EXPECT_FALSE(fs::exists(savesFile().string() + ".bad"));
    }
}

// A link at the backup's name leading to the saves file is no copy of it: the damaged slot is kept
// in a backup of its own, named in the notice, before the save writes over the file.
TEST_F(UnreadableStoresTest, ALinkToTheSavesAtABackupsNameIsNoCopyOfTheirDamage)
{
    startGame();
    loadController->loadGames();
    EventBus::requestSaveInSlot.dispatch(1);
    fs::create_symlink(savesFile().filename(), savesFile().string() + ".bad");
    const std::string damaged = damageTheSaves(damageDuringPlay().front(), savesFile());

    EXPECT_EQ(messagesOf([] { EventBus::requestSaveInSlot.dispatch(2); }),
        std::vector<std::string> {
            "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad-2." });
    EXPECT_EQ(readFile(savesFile().string() + ".bad-2"), damaged);
    EXPECT_NE(readFile(savesFile()), damaged);
}

// A slot that could not be read at start is kept by the game and written back as it was: later
// writes neither tell it again nor copy it again, Clear All Saves included. Other damage to the
// same slot during play is new, and told and kept like any.
TEST_F(UnreadableStoresTest, ASlotUnreadableSinceStartIsToldOnceAndOnlyNewDamageToItLater)
{
    // Slot 1's calendar has three parts where five are stored.
    const std::string atStart = "oy8:gameDatey9:1%3A2%3A3y8:saveNamey3:oldg";
    writeFile(savesFile(), "oy5:savesoy5:slotsan" + atStart + "hgg");
    const std::string notice = "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad.";
    EXPECT_EQ(messagesOf([this] { loadController->loadGames(); }), std::vector<std::string> { notice });

    startGame();
    EXPECT_EQ(messagesOf([] {
        EventBus::requestSaveInSlot.dispatch(2);
        EventBus::requestAutoSave.dispatch(nullptr);
    }),
        std::vector<std::string> {});
    EXPECT_EQ(stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1),
        pf::serial::Unserializer::run(atStart));

    const std::string duringPlay = "oy8:gameDatey9:4%3A5%3A6y8:saveNamey3:oldg";
    {
        auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
        store->data.asRecord()["saves"].asRecord()["slots"].asArray()[1] = pf::serial::Unserializer::run(duringPlay);
        store->flush();
    }
    const std::string damaged = readFile(savesFile());
    EXPECT_EQ(messagesOf([] { EventBus::requestSaveInSlot.dispatch(3); }),
        std::vector<std::string> {
            "Could not read saved game 1; a copy was kept as net.vorrelt.games.maid.saves.sol.bad-2." });
    EXPECT_EQ(readFile(savesFile().string() + ".bad-2"), damaged);
    EXPECT_EQ(stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1),
        pf::serial::Unserializer::run(atStart))
        << "the slot the game shows";

    EXPECT_EQ(messagesOf([] { EventBus::requestClearAllSaves.dispatch(); }), std::vector<std::string> {});
    EXPECT_TRUE(stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1).isNull());
    EXPECT_FALSE(fs::exists(savesFile().string() + ".bad-3"));
}

// A saves file that could not be opened at start is read by the first write once mended: that
// one reading tells what does not read in it, once.
TEST_F(UnreadableStoresTest, DamageFoundByTheFirstReadingAtAWriteIsToldOnce)
{
    fs::create_directories(savesFile() / "inside");
    messagesOf([this] { loadController->loadGames(); });
    fs::remove_all(savesFile());
    writeFile(savesFile(), "oy5:savesoy5:slotsi5gg");

    startGame();
    EXPECT_EQ(messagesOf([] { EventBus::requestSaveInSlot.dispatch(1); }),
        std::vector<std::string> {
            "Could not read the saved games; a copy was kept as net.vorrelt.games.maid.saves.sol.bad." });
    EXPECT_EQ(readFile(savesFile().string() + ".bad"), "oy5:savesoy5:slotsi5gg");
    EXPECT_TRUE(stored(GameStores::SAVES, GameStores::SAVES_KEY).field("slots").asArray().at(1).isRecord());
}

TEST_F(UnreadableStoresTest, AStoreThatCannotBeOpenedIsLeftInPlaceAndLoadingAndSavingSayWhy)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        fs::remove_all(folder());
        fs::create_directories(store.file / "inside"); // a folder where the file should be
        std::string why = "Could not read " + store.file.string() + ": Is a directory; the file is left as it is";
        std::string reason = ": " + std::string(store.fileWords) + " cannot be opened.";
        EXPECT_EQ(
            messagesOf(store.load), std::vector<std::string> { "Could not read " + store.what + reason });
        EXPECT_NE(traced.find(why), std::string::npos) << traced;
        EXPECT_EQ(messagesOf(store.save), std::vector<std::string> { store.notSaved + reason });
        EXPECT_NE(traced.find(why), std::string::npos) << traced;
        EXPECT_TRUE(fs::is_directory(store.file / "inside")) << store.what;
        EXPECT_FALSE(fs::exists(store.file.string() + ".bad")) << store.what;
    }
}

} // namespace
} // namespace maid::test
