#include "platform/store/SharedObject.h"

#include "platform/store/PreferencePath.h"
#include "platform/store/StoreFile.h"
#include "support/WithinSeconds.h"
#include "support/WithoutRootsRights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace pf::store {
namespace {

namespace fs = std::filesystem;
using rt::Dynamic;
using rt::Record;

// Sets or unsets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~ScopedEnvironment() { set(m_old ? m_old->c_str() : nullptr); }

private:
    void set(const char* value)
    {
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(PreferencePath, FollowsTheUsersDataFolder)
{
    struct Case {
        const char* dataHome;
        const char* home;
        const char* company;
        const char* expected;
    };
    const Case cases[] = {
        { "/x", "/h", "vorrelt games", "/x/vorrelt games/Quenmoor" },
        { nullptr, "/h", "vorrelt games", "/h/.local/share/vorrelt games/Quenmoor" },
        { "", "/h", "vorrelt games", "/h/.local/share/vorrelt games/Quenmoor" },
        // A relative data home is ignored: the saves must not depend on the working folder.
        { "saves", "/h", "vorrelt games", "/h/.local/share/vorrelt games/Quenmoor" },
        { "./x", "/h", "vorrelt games", "/h/.local/share/vorrelt games/Quenmoor" },
        { "../x", "/h", "vorrelt games", "/h/.local/share/vorrelt games/Quenmoor" },
        { "/x", "/h", "", "/x/Quenmoor" },
    };
    for (const auto& c : cases) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(preferencePath(c.company, "Quenmoor"), fs::path(c.expected));
    }
    ScopedEnvironment home("HOME", nullptr);
    for (const char* dataHome : { static_cast<const char*>(nullptr), "", "saves" }) {
        ScopedEnvironment unusable("XDG_DATA_HOME", dataHome);
        EXPECT_THROW(preferencePath("vorrelt games", "Quenmoor"), std::runtime_error);
    }
}

// Every test gets its own empty data folder.
class SharedObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quenmoor-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_dataHome.emplace("XDG_DATA_HOME", pattern);
        SharedObject::setApplication("vorrelt games", "Quenmoor");
        m_claim = SharedObject::claimFolder(); // as the program does at start
    }
    void TearDown() override
    {
        m_claim.reset();
        fs::remove_all(m_root);
    }

    fs::path folder() const { return m_root / "vorrelt games" / "Quenmoor"; }
    fs::path storeFile() const { return folder() / "net.test.store.sol"; }
    std::shared_ptr<SharedObject> open() const { return SharedObject::getLocal("net.test.store"); }

    static void writeFile(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& file)
    {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_root;
    std::optional<ScopedEnvironment> m_dataHome;
    std::shared_ptr<FolderLock> m_claim;
};

TEST_F(SharedObjectTest, OpensAMissingOrEmptyFileAsAnEmptyRecord)
{
    auto store = open();
    EXPECT_EQ(store->filePath(), storeFile());
    EXPECT_EQ(store->data, Dynamic(Record {}));
    EXPECT_FALSE(store->backupPath());
    EXPECT_TRUE(folderEntries().empty()) << "opening makes no file";

    writeFile(storeFile(), "");
    EXPECT_EQ(open()->data, Dynamic(Record {}));
    EXPECT_FALSE(open()->backupPath());
}

TEST_F(SharedObjectTest, FlushWritesTheDataAndOpeningReadsItBackKeepingOtherKeys)
{
    auto store = open();
    store->data.asRecord()["settings"] = Record { { "showDebugInfo", "false" }, { "scaleToFit", "true" } };
    EXPECT_EQ(store->flush(), SharedObject::FlushStatus::FLUSHED);
    EXPECT_EQ(readFile(storeFile()), "oy8:settingsoy10:scaleToFity4:truey13:showDebugInfoy5:falsegg");

    auto again = open();
    EXPECT_EQ(again->data, store->data);
    again->data.asRecord()["saves"] = Record { { "saveSlots", rt::Array { nullptr, nullptr, "x" } } };
    again->flush();
    EXPECT_EQ(open()->data.field("settings"), store->data.field("settings"));
    EXPECT_EQ(open()->data.field("saves").field("saveSlots"), Dynamic(rt::Array { nullptr, nullptr, "x" }));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" }); // no temporary file left
}

TEST_F(SharedObjectTest, ReadsTheGoldenSettingsFile)
{
    writeFile(storeFile(), "oy8:settingsoy13:showDebugInfoy5:falsey10:scaleToFitR2gg");
    EXPECT_EQ(open()->data.field("settings").field("scaleToFit"), Dynamic("false"));
}

TEST_F(SharedObjectTest, FlushReplacesTheFileWholeInsteadOfWritingIntoIt)
{
    writeFile(storeFile(), "oy3:oldi1g");
    fs::path earlierName = folder() / "earlier";
    fs::create_hard_link(storeFile(), earlierName); // sees whatever is written into the old file
    auto store = open();
    store->data = Record { { "new", 2 } };
    store->flush();
    EXPECT_EQ(readFile(earlierName), "oy3:oldi1g");
    EXPECT_EQ(readFile(storeFile()), "oy3:newi2g");
}

// A write keeps the permissions of the file it replaces, through a link too, and a backup those of
// the file it keeps; a new file gets those of any new data file, 0666 less the umask. The owner and
// group are kept too: a write by root (the game started with sudo, say) leaves a player's file
// theirs, where it would otherwise become root's and refuse the player's next save. The file is the
// user nobody's where the suite runs as root.
TEST_F(SharedObjectTest, AWriteKeepsThePermissionsAndTheOwnerOfTheFileItReplaces)
{
    auto permissionsOf = [](const fs::path& file) { return fs::status(file).permissions(); };
    auto ownerOf = [](const fs::path& file) {
        struct stat status { };
        ::stat(file.c_str(), &status);
        return std::pair(status.st_uid, status.st_gid);
    };
    const fs::path linked = m_root / "synced" / "store.sol";
    struct Case {
        const char* name;
        fs::path file; // what holds the bytes: the store file or the file it links to
        std::function<void()> make;
    };
    const Case cases[] = {
        { "the store file", storeFile(), [] {} },
        { "the file a link leads to", linked,
            [&] {
                fs::create_directories(folder());
                fs::create_symlink(linked, storeFile());
            } },
    };
    for (const Case& c : cases) {
        for (fs::perms mode : { fs::perms(0644), fs::perms(0640), fs::perms(0600), fs::perms(0604) }) {
            SCOPED_TRACE(std::string(c.name) + " of mode " + std::to_string(static_cast<int>(mode)));
            fs::remove_all(folder());
            fs::remove_all(linked.parent_path());
            writeFile(c.file, "oy3:oldi1g");
            c.make();
            fs::permissions(c.file, mode);
            ::test::handToTheCheckingUser(c.file);
            const auto owner = ownerOf(c.file);
            auto store = open();
            const fs::path backup = *store->keepBackup();
            EXPECT_EQ(permissionsOf(backup), mode);
            EXPECT_EQ(ownerOf(backup), owner);
            store->data = Record { { "new", 2 } };
            store->flush();
            EXPECT_EQ(readFile(c.file), "oy3:newi2g");
            EXPECT_EQ(permissionsOf(c.file), mode);
            EXPECT_EQ(ownerOf(c.file), owner);
        }
    }

    const mode_t umaskBefore = ::umask(0);
    for (mode_t mask : { 022, 027, 077 }) {
        fs::remove_all(folder());
        ::umask(mask);
        open()->flush();
        EXPECT_EQ(permissionsOf(storeFile()), fs::perms(0666 & ~mask)) << "a new file under umask " << mask;
    }
    ::umask(umaskBefore);
}

// Replacing a file needs only the right to write its folder, but a file whose own permissions keep
// the player from writing it is not replaced all the same: the write fails and says so. Checked as
// a user to whom file permissions apply.
TEST_F(SharedObjectTest, AFileThePlayerMayNotWriteIsNotReplaced)
{
    for (fs::perms mode : { fs::perms(0444), fs::perms(0400) }) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::remove_all(folder());
        writeFile(storeFile(), "oy3:oldi1g");
        fs::permissions(storeFile(), mode);
        for (const fs::path& path : { m_root, m_root / "vorrelt games", folder(), storeFile() })
            ::test::handToTheCheckingUser(path);
        EXPECT_TRUE(::test::holdsWithoutRootsRights([this] {
            auto store = open();
            store->data = Record { { "new", 2 } };
            try {
                store->flush();
                return false;
            } catch (const StoreError& error) {
                return error.errorNumber() == EACCES
                    && std::string(error.what()) == "Could not replace " + storeFile().string() + ": Permission denied";
            }
        }));
        EXPECT_EQ(readFile(storeFile()), "oy3:oldi1g");
        EXPECT_EQ(fs::status(storeFile()).permissions(), mode);
        EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" });
    }
}

TEST_F(SharedObjectTest, FailedFlushThrowsAndLeavesTheOldFile)
{
    struct Thing : rt::Object { };
    writeFile(storeFile(), "oy3:oldi1g");
    auto store = open();
    store->data.asRecord()["thing"] = Dynamic(std::make_shared<Thing>());
    EXPECT_THROW(store->flush(), std::runtime_error);
    EXPECT_EQ(readFile(storeFile()), "oy3:oldi1g");

    // The file's place is taken by a folder that cannot be replaced.
    fs::remove(storeFile());
    fs::create_directories(storeFile() / "inside");
    store->data = Record {};
    EXPECT_THROW(store->flush(), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(storeFile() / "inside"));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" }); // temporary file removed
}

TEST_F(SharedObjectTest, FailedFlushThrowsWhenTheFolderCannotBeMade)
{
    auto store = open();
    fs::remove_all(m_root / "vorrelt games");
    writeFile(m_root / "vorrelt games", "a file where the folder should be");
    EXPECT_THROW(store->flush(), std::runtime_error);
}

TEST_F(SharedObjectTest, UndecodableFileIsMovedAsideReportedAndNeverOverwritten)
{
    writeFile(storeFile(), "oy8:settingsoy3:abc");
    testing::internal::CaptureStdout();
    auto store = open();
    std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_NE(traced.find("SharedObject.cpp:"), std::string::npos);
    EXPECT_NE(traced.find(": Could not unserialize SharedObject\n"), std::string::npos);
    EXPECT_EQ(store->data, Dynamic(Record {}));
    ASSERT_TRUE(store->backupPath());
    EXPECT_EQ(*store->backupPath(), folder() / "net.test.store.sol.bad");
    EXPECT_EQ(readFile(*store->backupPath()), "oy8:settingsoy3:abc");

    store->data = Record { { "fresh", 1 } };
    store->flush();
    EXPECT_EQ(open()->data, store->data);

    writeFile(storeFile(), "x");
    testing::internal::CaptureStdout();
    auto second = open();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(second->backupPath());
    EXPECT_EQ(*second->backupPath(), folder() / "net.test.store.sol.bad-2");
    EXPECT_EQ(readFile(folder() / "net.test.store.sol.bad"), "oy8:settingsoy3:abc");
}

// A value that decodes but is no record cannot be a store: a write always puts a record there.
TEST_F(SharedObjectTest, AFileHoldingALoneValueIsMovedAsideLikeAnUndecodableOne)
{
    for (const char* text : { "i5", "n", "y5:saves", "ai1h" }) {
        writeFile(storeFile(), text);
        testing::internal::CaptureStdout();
        auto store = open();
        std::string traced = testing::internal::GetCapturedStdout();
        EXPECT_NE(traced.find(": Could not unserialize SharedObject\n"), std::string::npos) << text;
        EXPECT_EQ(store->data, Dynamic(Record {})) << text;
        ASSERT_TRUE(store->backupPath()) << text;
        EXPECT_EQ(readFile(*store->backupPath()), text);
        store->data.asRecord()["saves"] = 1;
        store->flush();
        EXPECT_EQ(open()->data, store->data) << text;
    }
}

// Only a file whose bytes are bad is moved aside: one that cannot be opened or read is left
// where it is, for its owner to mend, and the error says which file and why.
TEST_F(SharedObjectTest, AFileThatCannotBeOpenedIsLeftInPlaceAndSaysWhy)
{
    auto openingError = [this]() -> std::string {
        try {
            open();
            return "opened";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    auto saysWhy = [this](const std::string& error, const char* reason) {
        return error.find(storeFile().string()) != std::string::npos && error.find(reason) != std::string::npos
            && error.find("the file is left as it is") != std::string::npos;
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        { "a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); },
            "Is a directory" },
        { "a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
            "Too many levels of symbolic links" },
    };
    for (const auto& c : cases) {
        fs::remove_all(folder());
        fs::create_directories(folder());
        c.make(storeFile());
        std::string error = openingError();
        EXPECT_TRUE(saysWhy(error, c.reason)) << c.name << ": " << error;
        EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" }) << c.name;
    }

    // Mode 000: unreadable to all but root, so checked as another user.
    fs::remove_all(folder());
    writeFile(storeFile(), "oy5:savesi7g");
    fs::permissions(storeFile(), fs::perms::none);
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    EXPECT_TRUE(::test::holdsWithoutRootsRights([&] { return saysWhy(openingError(), "Permission denied"); }));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" });
    fs::permissions(storeFile(), fs::perms::owner_read);
    EXPECT_EQ(readFile(storeFile()), "oy5:savesi7g");
}

// A store file that is no regular file would keep the program waiting (a FIFO with no writer) or
// reading forever (a device): it is refused at opening, without waiting on it, as a file that cannot
// be opened, and no write replaces it. Checked in a child process that is ended after a few seconds,
// so that a store that waits fails instead of hanging the suite.
TEST_F(SharedObjectTest, AFileThatIsNoRegularFileIsNeitherWaitedOnNorReplaced)
{
    auto makeFifo = [](const fs::path& file) {
        if (::mkfifo(file.c_str(), 0644) != 0)
            throw std::runtime_error("Cannot make a FIFO at " + file.string());
    };
    auto makeSocket = [](const fs::path& file) {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        file.string().copy(address.sun_path, sizeof address.sun_path - 1);
        int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot make a socket at " + file.string());
        ::close(listening);
    };
    const fs::path elsewhere = m_root / "elsewhere";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string kind;
        bool triedByAWrite; // never a write that could replace a device of the system
    };
    const Case cases[] = {
        { "a FIFO", makeFifo, "a FIFO", true },
        { "a socket", makeSocket, "a socket", true },
        { "a link to a FIFO",
            [&](const fs::path& file) {
                makeFifo(elsewhere);
                fs::create_symlink(elsewhere, file);
            },
            "a FIFO", true },
        { "a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); },
            "a character device", false },
    };
    for (const Case& c : cases) {
        fs::remove_all(folder());
        fs::remove_all(elsewhere);
        fs::create_directories(folder());
        auto before = open(); // opened while there was nothing, to be written after
        before->data = Record { { "new", 2 } };
        c.make(storeFile());
        const fs::file_type type = fs::symlink_status(storeFile()).type();
        auto refusal = [](const std::function<void()>& use) {
            try {
                use();
                return std::string("used");
            } catch (const StoreError& error) {
                return error.errorNumber() == ENXIO ? std::string(error.what())
                                                    : "errno " + std::to_string(error.errorNumber());
            }
        };
        bool held = ::test::holdsWithinSeconds(5, [&] {
            std::string failures;
            std::string opening = refusal([this] { open(); });
            if (opening.find(storeFile().string() + ": ") == std::string::npos)
                failures += "opening: " + opening + "\n";
            if (c.triedByAWrite) {
                std::string writing = refusal([&] { before->flush(); });
                if (writing.find("Could not replace " + storeFile().string()) == std::string::npos
                    || writing.find("it is " + c.kind + ", not a regular file") == std::string::npos)
                    failures += "writing: " + writing + "\n";
            }
            std::fprintf(stderr, "%s", failures.c_str());
            return failures.empty();
        });
        EXPECT_TRUE(held) << c.name;
        EXPECT_EQ(fs::symlink_status(storeFile()).type(), type) << c.name << " is left where it is";
        EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" }) << c.name;
    }
}

// A write cut short leaves its temporary file; the next claim of the folder clears such files,
// and only such files, and never while another claim (another running copy) holds it.
TEST_F(SharedObjectTest, ClaimingTheFolderKeepsOtherClaimsOffAndClearsStaleTemporaryFiles)
{
    m_claim.reset();
    for (const char* stale :
        { "net.test.store.sol.tmp-Ab12Cd", "net.test.store.sol.bad.tmp-abcdef", "net.test.store.sol.bad-2.tmp-ZZ9ZZZ" })
        writeFile(folder() / stale, "half a store");
    const std::vector<std::string> others { "net.test.store.sol", "net.test.store.sol.bad",
        "net.test.store.sol.tmp-abc", "notes.tmp-abcdef", "other.sol.tmp-dir123", "other.sol.tmp-link12" };
    for (const std::string& other : others)
        writeFile(folder() / other, "kept");
    fs::remove(folder() / "other.sol.tmp-dir123");
    fs::create_directory(folder() / "other.sol.tmp-dir123");
    fs::remove(folder() / "other.sol.tmp-link12");
    fs::create_symlink("net.test.store.sol", folder() / "other.sol.tmp-link12");

    auto first = SharedObject::claimFolder();
    ASSERT_TRUE(first);
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(), expected) << "the folder itself is locked: no lock file is made";

    writeFile(folder() / "net.test.store.sol.tmp-Fresh1", "being written by the running copy");
    EXPECT_FALSE(SharedObject::claimFolder());
    EXPECT_TRUE(fs::exists(folder() / "net.test.store.sol.tmp-Fresh1"));

    first.reset();
    EXPECT_TRUE(SharedObject::claimFolder());
    EXPECT_EQ(folderEntries(), expected);
}

TEST_F(SharedObjectTest, ClaimingAFolderThatCannotBeMadeThrows)
{
    m_claim.reset();
    fs::remove_all(m_root / "vorrelt games");
    writeFile(m_root / "vorrelt games", "a file where the folder should be");
    EXPECT_THROW(SharedObject::claimFolder(), std::runtime_error);
}

TEST_F(SharedObjectTest, KeepBackupCopiesTheFileAndLeavesItInPlace)
{
    EXPECT_FALSE(open()->keepBackup()) << "no file, nothing to keep";
    writeFile(storeFile(), "oy5:savesi7g");
    writeFile(folder() / "net.test.store.sol.bad", "older");
    auto store = open();
    auto backup = store->keepBackup();
    ASSERT_TRUE(backup);
    EXPECT_EQ(*backup, folder() / "net.test.store.sol.bad-2");
    EXPECT_EQ(readFile(*backup), "oy5:savesi7g");
    EXPECT_EQ(readFile(storeFile()), "oy5:savesi7g");
    EXPECT_EQ(readFile(folder() / "net.test.store.sol.bad"), "older");

    // The same bytes are kept once, however often; other bytes get a backup of their own.
    EXPECT_EQ(open()->keepBackup(), backup);
    writeFile(storeFile(), "oy5:savesi8g");
    EXPECT_EQ(open()->keepBackup(), folder() / "net.test.store.sol.bad-3");
    EXPECT_EQ(open()->backups(),
        (std::vector<fs::path> { folder() / "net.test.store.sol.bad", folder() / "net.test.store.sol.bad-2",
            folder() / "net.test.store.sol.bad-3" }));
}

// What stands at a backup's name but is the store file itself (a link either way, a hard link) is no
// copy of it: a write or a move aside of the file would change or remove it too. The bytes are kept
// in a backup of their own, and that is the one named.
TEST_F(SharedObjectTest, TheFileItselfAtABackupsNameIsNoCopyOfIt)
{
    const fs::path bad = folder() / "net.test.store.sol.bad";
    const fs::path ownCopy = folder() / "net.test.store.sol.bad-2";
    struct Case {
        const char* name;
        std::function<void()> make; // with bytes `held` in the file the store reads
    };
    const std::string held = "oy3:oldi1g";
    const Case cases[] = {
        { "the store file a link to the backup's name",
            [&] {
                writeFile(bad, held);
                fs::create_symlink(bad.filename(), storeFile());
            } },
        { "the backup's name a link to the store file",
            [&] {
                writeFile(storeFile(), held);
                fs::create_symlink(storeFile().filename(), bad);
            } },
        { "the backup's name a hard link to the store file",
            [&] {
                writeFile(storeFile(), held);
                fs::create_hard_link(storeFile(), bad);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        c.make();
        auto store = open();
        EXPECT_EQ(store->keepBackup(), ownCopy);
        EXPECT_EQ(store->backups(), std::vector<fs::path> { ownCopy });
        store->data = Record { { "new", 2 } };
        store->flush();
        EXPECT_EQ(readFile(ownCopy), held);
    }

    // Moved aside through the link, the file leaves the backup's name empty: its bytes are in their own.
    fs::remove_all(folder());
    writeFile(bad, "undecodable");
    fs::create_symlink(bad.filename(), storeFile());
    EXPECT_EQ(open()->backupPath(), ownCopy);
    EXPECT_EQ(readFile(ownCopy), "undecodable");
}

// Without the lock of its folder a store writes nothing, whatever the write: another copy of the
// program may be writing there. Each refusal says so with ENOLCK, and the files stay as they are.
TEST_F(SharedObjectTest, WithoutTheFoldersLockNothingIsWritten)
{
    writeFile(storeFile(), "oy5:savesi7g");
    writeFile(folder() / "net.test.other.sol", "undecodable");
    auto store = open();
    store->data = Record { { "fresh", 1 } };
    struct Write {
        const char* name;
        std::function<void()> write;
    };
    const Write writes[] = {
        { "a flush", [&store] { store->flush(); } },
        { "a backup", [&store] { store->keepBackup(); } },
        { "moving an undecodable file aside", [] { SharedObject::getLocal("net.test.other"); } },
    };
    auto refusal = [](const Write& w) -> std::string {
        try {
            w.write();
            return "written";
        } catch (const StoreError& error) {
            return error.errorNumber() == ENOLCK ? "" : error.what();
        }
    };
    const std::vector<std::string> entries = folderEntries();

    m_claim.reset();
    for (const Write& w : writes)
        EXPECT_EQ(refusal(w), "") << "without a lock: " << w.name;
    SharedObject::setApplication("vorrelt games", "Elsewhere");
    auto elsewhere = SharedObject::claimFolder();
    ASSERT_TRUE(elsewhere);
    SharedObject::setApplication("vorrelt games", "Quenmoor");
    for (const Write& w : writes)
        EXPECT_EQ(refusal(w), "") << "with the lock of another folder: " << w.name;
    EXPECT_EQ(folderEntries(), entries);
    EXPECT_EQ(readFile(storeFile()), "oy5:savesi7g");

    m_claim = SharedObject::claimFolder();
    store->flush();
    EXPECT_EQ(readFile(storeFile()), "oy5:freshi1g");
}

// The stores' folder moved, removed or reached through a re-pointed link while the program runs:
// another copy may since have started on the folder the path names. A write takes that folder's
// lock first, as the claim at start does, and writes nothing while another holds it; the folder
// locked before is let go.
TEST_F(SharedObjectTest, AWriteFollowsTheFolderThePathNamesAndNeverIntoOneAnotherCopyHolds)
{
    const fs::path company = m_root / "vorrelt games";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> move;
        std::optional<fs::path> left; // the folder locked before, where it is now
    };
    const Case cases[] = {
        { "renamed", [&] { fs::create_directories(folder()); }, [&] { fs::rename(folder(), m_root / "moved"); },
            m_root / "moved" },
        { "removed", [&] { fs::create_directories(folder()); }, [&] { fs::remove_all(folder()); }, std::nullopt },
        { "reached through a re-pointed link",
            [&] {
                fs::create_directories(m_root / "first");
                fs::create_directories(m_root / "second");
                fs::create_directories(company);
                fs::create_symlink(m_root / "first", folder());
            },
            [&] {
                fs::remove(folder());
                fs::create_symlink(m_root / "second", folder());
            },
            m_root / "first" },
    };
    auto errorNumberOf = [](const std::function<void()>& write) {
        try {
            write();
            return 0;
        } catch (const StoreError& error) {
            return error.errorNumber();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_claim.reset();
        for (const char* made : { "vorrelt games", "moved", "first", "second" })
            fs::remove_all(m_root / made);
        c.make();
        m_claim = SharedObject::claimFolder();
        auto store = open();
        store->data = Record { { "first", 1 } };
        store->flush();

        c.move();
        auto anotherCopy = FolderLock::tryTake(folder());
        ASSERT_TRUE(anotherCopy);
        EXPECT_EQ(errorNumberOf([&] { store->flush(); }), EWOULDBLOCK);
        EXPECT_EQ(errorNumberOf([] { SharedObject::claimFolderAtItsPath(); }), EWOULDBLOCK);
        EXPECT_TRUE(folderEntries().empty()) << "nothing is written in another copy's folder";

        anotherCopy.reset();
        EXPECT_TRUE(SharedObject::claimFolderAtItsPath());
        EXPECT_FALSE(SharedObject::claimFolderAtItsPath()) << "followed once";
        EXPECT_FALSE(FolderLock::tryTake(folder())) << "the folder the path names is held";
        if (c.left) {
            EXPECT_TRUE(FolderLock::tryTake(*c.left)) << "the folder held before is let go";
        }
        store->data = Record { { "second", 2 } };
        store->flush();
        EXPECT_EQ(readFile(storeFile()), "oy6:secondi2g");

        // A write alone follows the folder too: here one removed and made anew.
        fs::remove_all(folder());
        fs::create_directories(folder());
        store->flush();
        EXPECT_EQ(readFile(storeFile()), "oy6:secondi2g");
        EXPECT_FALSE(FolderLock::tryTake(folder()));
    }
}

// A store file that is a symbolic link (into a folder a sync tool keeps, say) is written through
// the link, which stays: the file it leads to is replaced whole, from a temporary file beside it.
// A relative link leads from the folder that holds it; a chain of links is followed to its end.
TEST_F(SharedObjectTest, ALinkedStoreIsWrittenThroughTheLinkWhichStays)
{
    const fs::path synced = m_root / "synced";
    const fs::path target = synced / "store.sol";
    struct Case {
        const char* name;
        std::function<void()> link;
        long filesInSynced;
    };
    const Case cases[] = {
        { "an absolute link", [&] { fs::create_symlink(target, storeFile()); }, 1 },
        { "a relative link", [&] { fs::create_symlink("../../synced/store.sol", storeFile()); }, 1 },
        { "a chain of links",
            [&] {
                fs::create_symlink(target, synced / "middle.sol");
                fs::create_symlink(synced / "middle.sol", storeFile());
            },
            2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(synced);
        fs::remove_all(storeFile());
        writeFile(target, "oy3:oldi1g");
        c.link();
        auto store = open();
        EXPECT_EQ(store->data, Dynamic(Record { { "old", 1 } }));
        store->data.asRecord()["new"] = 2;
        store->flush();
        EXPECT_TRUE(fs::is_symlink(storeFile()));
        EXPECT_EQ(readFile(target), "oy3:newi2y3:oldi1g");
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), c.filesInSynced)
            << "no temporary file is left";
    }
}

// An undecodable file reached through a link is kept beside the link, where its backups are looked
// for; the link stays, and the next write makes its target anew.
TEST_F(SharedObjectTest, AnUndecodableLinkedFileIsKeptBesideTheLinkWhichStays)
{
    const fs::path target = m_root / "synced" / "store.sol";
    writeFile(target, "undecodable");
    fs::create_symlink(target, storeFile());
    testing::internal::CaptureStdout();
    auto store = open();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(store->backupPath());
    EXPECT_EQ(*store->backupPath(), folder() / "net.test.store.sol.bad");
    EXPECT_FALSE(fs::is_symlink(*store->backupPath()));
    EXPECT_EQ(readFile(*store->backupPath()), "undecodable");
    EXPECT_TRUE(fs::is_symlink(storeFile()));
    EXPECT_FALSE(fs::exists(target));

    store->data = Record { { "fresh", 1 } };
    store->flush();
    EXPECT_TRUE(fs::is_symlink(storeFile()));
    EXPECT_EQ(readFile(target), "oy5:freshi1g");
}

// An undecodable file that cannot be moved aside (its folder may only be read) stays where it is,
// and every opening says so, naming the copy of it kept beside the link that leads to it: one
// copy, not one an opening. Checked as a user to whom file permissions apply.
TEST_F(SharedObjectTest, AnUndecodableFileThatCannotBeMovedAsideStaysAndIsCopiedOnce)
{
    struct Case {
        const char* name;
        fs::path damaged;
        std::vector<std::string> entries; // of the store's folder, after three openings
        std::optional<fs::path> keptAs;
    };
    const fs::path readOnly = m_root / "read-only";
    const Case cases[] = {
        { "a link into a folder that may only be read", readOnly / "store.sol",
            { "net.test.store.sol", "net.test.store.sol.bad" }, folder() / "net.test.store.sol.bad" },
        { "a file in a folder that may only be read", storeFile(), { "net.test.store.sol" }, std::nullopt },
    };
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::remove_all(readOnly);
        fs::create_directories(folder());
        writeFile(c.damaged, "undecodable");
        if (c.damaged != storeFile())
            fs::create_symlink(c.damaged, storeFile());
        for (const fs::path& handed : { m_root / "vorrelt games", folder() })
            ::test::handToTheCheckingUser(handed);
        const fs::perms readAndEnter
            = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(c.damaged.parent_path(), readAndEnter);

        testing::internal::CaptureStdout();
        EXPECT_TRUE(::test::holdsWithoutRootsRights([&] {
            for (int opening = 1; opening <= 3; ++opening) {
                try {
                    open();
                    return false;
                } catch (const FileNotMovedAside& error) {
                    if (error.keptAs() != c.keptAs || error.errorNumber() != EACCES)
                        return false;
                }
            }
            return true;
        }));
        testing::internal::GetCapturedStdout();
        fs::permissions(c.damaged.parent_path(), fs::perms::owner_all);
        EXPECT_EQ(folderEntries(), c.entries);
        EXPECT_EQ(readFile(c.damaged), "undecodable");
        if (c.keptAs) {
            EXPECT_EQ(readFile(*c.keptAs), "undecodable");
        }
    }
}

// A link that leads nowhere a file can be written is an error like any other: its target's folder
// is not made, the link stays, and the error names the link and where it leads.
TEST_F(SharedObjectTest, ALinkThatLeadsNowhereWritableIsAnError)
{
    struct Case {
        const char* name;
        fs::path target;
        int errorNumber;
        std::string message;
    };
    const fs::path unplugged = m_root / "unplugged" / "store.sol";
    const Case cases[] = {
        { "into a missing folder", unplugged, ENOENT,
            "Could not create a temporary file for " + storeFile().string() + " (a link to " + unplugged.string()
                + "): No such file or directory" },
        { "to itself", storeFile().filename(), ELOOP,
            "Could not follow the links of " + storeFile().string() + ": Too many levels of symbolic links" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::create_directories(folder());
        auto store = open(); // before the link, which cannot be read
        fs::create_symlink(c.target, storeFile());
        try {
            store->flush();
            ADD_FAILURE() << "written";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.errorNumber(), c.errorNumber);
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(fs::read_symlink(storeFile()), c.target);
        EXPECT_FALSE(fs::exists(m_root / "unplugged"));
        EXPECT_EQ(folderEntries(), std::vector<std::string> { "net.test.store.sol" });
    }
}

} // namespace
} // namespace pf::store
