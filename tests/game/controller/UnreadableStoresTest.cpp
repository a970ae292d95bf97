// Stores the game cannot use as they stand: what is undecodable is kept aside and the game saves
// afresh; what cannot be opened is left where it is, and both loading and saving say why.
#include "game/support/StorageFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace maid::test {
namespace {

namespace fs = std::filesystem;

class UnreadableStoresTest : public StorageFixture {
protected:
    struct Store {
        const char* what;
        const char* fileWords;
        const char* notSaved;
        fs::path file;
        std::function<void()> load;
        std::function<void()> save;
        std::string_view name;
        std::string_view key;
    };
    std::vector<Store> stores()
    {
        return {
            { "the saved games", "the saves file", "The game was not saved", savesFile(),
                [this] { loadController->loadGames(); }, [] { EventBus::requestSaveInSlot.dispatch(1); },
                GameStores::SAVES, GameStores::SAVES_KEY },
            { "the settings", "the settings file", "The settings were not saved", settingsFile(),
                [this] { loadController->loadSettings(); }, [] { EventBus::requestSettingsSave.dispatch(nullptr); },
                GameStores::SETTINGS, GameStores::SETTINGS_KEY },
        };
    }
    // The player's messages while `act` runs; its trace lines go to `traced`.
    std::vector<std::string> messagesOf(const std::function<void()>& act)
    {
        messages.clear();
        ::testing::internal::CaptureStderr();
        act();
        traced = ::testing::internal::GetCapturedStderr();
        return messages;
    }

    std::string traced;
};

TEST_F(UnreadableStoresTest, AStoreHoldingALoneValueIsKeptAsideReportedAtStartAndSavingWorks)
{
    startGame();
    for (const Store& store : stores()) {
        for (const char* text : { "i5", "n" }) {
            fs::remove_all(folder());
            writeFile(store.file, text);
            fs::path backup = store.file.string() + ".bad";
            EXPECT_EQ(messagesOf(store.load),
                std::vector<std::string> { "Could not read " + std::string(store.what) + "; the file was kept as "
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
    for (const Store& store : stores()) {
        fs::remove_all(folder());
        store.load();
        ASSERT_EQ(messagesOf(store.save), std::vector<std::string> {}) << store.what;
        writeFile(store.file, "garbage written from outside");

        fs::path backup = store.file.string() + ".bad";
        EXPECT_EQ(messagesOf(store.save),
            std::vector<std::string> { "Could not read " + std::string(store.what) + "; the file was kept as "
                + backup.filename().string() + "." });
        EXPECT_NE(traced.find("It was kept as " + backup.string() + "."), std::string::npos) << traced;
        EXPECT_EQ(readFile(backup), "garbage written from outside");
        EXPECT_TRUE(stored(store.name, store.key).isRecord()) << store.what << " written afresh";
    }
}

TEST_F(UnreadableStoresTest, AStoreThatCannotBeOpenedIsLeftInPlaceAndLoadingAndSavingSayWhy)
{
    startGame();
    for (const Store& store : stores()) {
        fs::remove_all(folder());
        fs::create_directories(store.file / "inside"); // a folder where the file should be
        std::string why = "Could not read " + store.file.string() + ": Is a directory; the file is left as it is";
        std::string reason = ": " + std::string(store.fileWords) + " cannot be opened.";
        EXPECT_EQ(
            messagesOf(store.load), std::vector<std::string> { "Could not read " + std::string(store.what) + reason });
        EXPECT_NE(traced.find(why), std::string::npos) << traced;
        EXPECT_EQ(messagesOf(store.save), std::vector<std::string> { store.notSaved + reason });
        EXPECT_NE(traced.find(why), std::string::npos) << traced;
        EXPECT_TRUE(fs::is_directory(store.file / "inside")) << store.what;
        EXPECT_FALSE(fs::exists(store.file.string() + ".bad")) << store.what;
    }
}

} // namespace
} // namespace maid::test
