// Store files the game must neither wait on nor change behind the player's back: what is no regular
// file is left where it is and said, and a write keeps the permissions the player gave the file.
#include "game/support/StorageFixture.h"
#include "support/WithinSeconds.h"
#include "support/WithoutRootsRights.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace maid::test {
namespace {

namespace fs = std::filesystem;

class HostileStoreFilesTest : public StorageFixture {
protected:
    // Whether the messages are those expected; says on standard error what they were when not, as a
    // check run in a child process cannot report a failure itself.
    static bool same(const std::vector<std::string>& seen, const std::vector<std::string>& expected)
    {
        if (seen == expected)
            return true;
        for (const std::string& message : seen)
            std::fprintf(stderr, "Seen instead: %s\n", message.c_str());
        return false;
    }
};

// A FIFO in place of a store would keep the game waiting at its first read, its window black, until
// it was killed. It is a file that cannot be opened: left where it is, said at loading and at every
// save, and the game plays without it. Run in a child process ended after a few seconds, so that a
// wait fails the test instead of hanging it.
TEST_F(HostileStoreFilesTest, AFifoInPlaceOfAStoreIsLeftThereAndNeverWaitedOn)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        SCOPED_TRACE(store.what);
        fs::remove_all(folder());
        fs::create_directories(folder());
        ASSERT_EQ(::mkfifo(store.file.c_str(), 0644), 0);
        EXPECT_TRUE(::test::holdsWithinSeconds(5, [&] {
            return same(messagesOf(store.load), { store.notRead() + ": " + store.fileWords + " cannot be opened." })
                && same(messagesOf(store.save), { store.notSaved + ": " + store.fileWords + " cannot be opened." });
        }));
        EXPECT_TRUE(fs::is_fifo(store.file));
    }
}

// A save keeps the permissions the player gave the file it replaces.
TEST_F(HostileStoreFilesTest, ASaveKeepsThePermissionsOfTheFile)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        for (fs::perms mode : { fs::perms(0644), fs::perms(0640) }) {
            SCOPED_TRACE(store.what + " of mode " + std::to_string(static_cast<int>(mode)));
            fs::remove_all(folder());
            EXPECT_TRUE(messagesOf(store.save).empty());
            fs::permissions(store.file, mode);
            EXPECT_TRUE(messagesOf(store.save).empty());
            EXPECT_EQ(fs::status(store.file).permissions(), mode);
        }
    }
}

// A file the player may not write (its permissions deny them, though its folder would let it be
// replaced) is not replaced: the save fails and says so, and the file stays as it was. Checked as a
// user to whom file permissions apply.
TEST_F(HostileStoreFilesTest, AFileThePlayerMayNotWriteIsNotReplaced)
{
    startGame();
    for (const StoreUse& store : storeUses()) {
        SCOPED_TRACE(store.what);
        fs::remove_all(folder());
        EXPECT_TRUE(messagesOf(store.save).empty());
        const std::string before = readFile(store.file);
        fs::permissions(store.file, fs::perms(0444));
        const fs::path root = folder().parent_path().parent_path();
        for (const fs::path& path : { root, root / "vorrelt games", folder(), store.file })
            ::test::handToTheCheckingUser(path);
        EXPECT_TRUE(::test::holdsWithoutRootsRights([&] {
            return same(messagesOf(store.load), {})
                && same(
                    messagesOf(store.save), { store.notSaved + ": access to " + store.fileWords + " was refused." });
        }));
        EXPECT_EQ(readFile(store.file), before);
        EXPECT_EQ(fs::status(store.file).permissions(), fs::perms(0444));
    }
}

} // namespace
} // namespace maid::test
