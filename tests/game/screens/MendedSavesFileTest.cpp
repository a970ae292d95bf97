// A saves file that could not be opened at start and is mended while the game runs, or one found in
// the folder the path names after the saves folder was moved: the save and load screens show the
// slots it holds, and no choice made from slots shown empty replaces a game the file turns out to
// hold.
#include "game/controller/GameStores.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SaveSlotsFixture.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/SharedObject.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace maid::test {
namespace {

namespace fs = std::filesystem;

const std::string NOT_OPENED = "Could not read the saved games: the saves file cannot be opened.";

// The game started with a folder in place of the saves file; games of one and two maids are made
// for the file that mends it, and a game of three maids is being played.
class MendedSavesFileTest : public SaveSlotsFixture {
protected:
    void SetUp() override
    {
        fs::create_directories(savesFile() / "inside");
        ::testing::internal::CaptureStderr();
        SaveSlotsFixture::SetUp();
        ::testing::internal::GetCapturedStderr();
        gamesOfTheFile = { playGameWithMaids(1)->copy(), nullptr, playGameWithMaids(2)->copy() };
        playGameWithMaids(3);
    }

    fs::path savesFile() const { return home.folder() / (std::string(GameStores::SAVES) + ".sol"); }
    std::string fileBytes() const
    {
        std::ostringstream text;
        text << std::ifstream(savesFile(), std::ios::binary).rdbuf();
        return text.str();
    }
    std::vector<Dynamic> slotsInFile() const
    {
        return pf::serial::Unserializer::run(fileBytes()).field(GameStores::SAVES_KEY).field("slots").asArray();
    }

    // Puts a saves file in place of the folder: the auto-save holds the game of one maid, slot 2
    // the game of two.
    void mend()
    {
        fs::remove_all(savesFile());
        Saves held;
        held.get_saveSlots() = gamesOfTheFile;
        auto store = pf::store::SharedObject::getLocal(std::string(GameStores::SAVES));
        store->data.asRecord()[std::string(GameStores::SAVES_KEY)] = held.serialize();
        store->flush();
        bytesMended = fileBytes();
    }
    std::vector<std::string> labelsOfTheFile() const
    {
        return { gamesOfTheFile[0]->saveName, "< Empty Slot >", gamesOfTheFile[2]->saveName, "< Empty Slot >" };
    }

    // Opens a screen from the game menu; gives the notices asked for meanwhile.
    std::vector<std::string> open(Signal& request)
    {
        EventBus::requestGamePause.dispatch();
        log.entries.clear();
        ::testing::internal::CaptureStderr();
        request.dispatch();
        ::testing::internal::GetCapturedStderr();
        app.stepSeconds(0.6);
        return log.messages();
    }
    std::vector<std::string> click(size_t slot)
    {
        log.entries.clear();
        clickSlot(slot);
        return log.messages();
    }

    Saves::SlotList gamesOfTheFile;
    std::string bytesMended;
};

struct ScreenCase {
    const char* name;
    Signal* request;
    const char* emptyAutoSave;
    // The slot buttons of the screen, when it is the one shown.
    SlotButtons (*buttons)(const std::shared_ptr<Screen>& shown);

    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name << " screen"; }
};

class MendedSavesScreensTest : public MendedSavesFileTest, public ::testing::WithParamInterface<ScreenCase> { };

TEST_P(MendedSavesScreensTest, EachShowTriesTheFileAgainUntilItIsReadThenShowsItsSlots)
{
    const ScreenCase& c = GetParam();
    EXPECT_EQ(open(*c.request), std::vector<std::string> { NOT_OPENED });
    EXPECT_EQ(labels(c.buttons(shownScreen())),
        (std::vector<std::string> { c.emptyAutoSave, "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));
    EXPECT_EQ(open(*c.request), std::vector<std::string> { NOT_OPENED });

    mend();
    EXPECT_EQ(open(*c.request), std::vector<std::string> {});
    EXPECT_EQ(labels(c.buttons(shownScreen())), labelsOfTheFile());
    EXPECT_EQ(fileBytes(), bytesMended) << "showing writes nothing";
}

INSTANTIATE_TEST_SUITE_P(SaveAndLoad, MendedSavesScreensTest,
    ::testing::Values(ScreenCase { "save", &EventBus::requestSaveGameScreen, "< Autosave Slot >",
                          [](const std::shared_ptr<Screen>& shown) {
                              return std::dynamic_pointer_cast<SaveGameScreen>(shown)->slotButtons;
                          } },
        ScreenCase { "load", &EventBus::requestLoadGameScreen, "< No Autosave >",
            [](const std::shared_ptr<Screen>& shown) {
                return std::dynamic_pointer_cast<LoadGameScreen>(shown)->slotButtons;
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MendedSavesFileTest, TheFilesGamesLoadFromTheLoadScreen)
{
    mend();
    for (size_t slot : { 2, 0 }) {
        SCOPED_TRACE(slot);
        open(EventBus::requestLoadGameScreen);
        click(slot);
        EXPECT_TRUE(shown<ContinueScreen>());
        ASSERT_TRUE(Main::saves->activeGame);
        EXPECT_EQ(Main::saves->activeGame->saveName, gamesOfTheFile[slot]->saveName);
        EXPECT_EQ(Main::saves->activeGame->hiredMaids.size(), slot == 2 ? 2u : 1u);
    }
}

// The file is mended while the save screen shows the slots as empty: the save reads it late.
class LateReadTest : public MendedSavesFileTest, public ::testing::WithParamInterface<size_t> { };

TEST_P(LateReadTest, ASlotShownEmptyThatHoldsAGameIsNotReplacedAndTheSlotsAreShownAgain)
{
    const size_t slot = GetParam();
    const std::string saved
        = slot == 0 ? "Game Saved to auto-save slot!" : "Game Saved to slot " + std::to_string(slot) + " :)";
    open(EventBus::requestSaveGameScreen);
    auto screen = shown<SaveGameScreen>();
    mend();

    ::testing::internal::CaptureStderr();
    std::vector<std::string> notices = click(slot);
    std::string traced = ::testing::internal::GetCapturedStderr();
    if (gamesOfTheFile[slot]) {
        EXPECT_EQ(notices,
            std::vector<std::string> {
                "The game was not saved: the saves file, read only now, holds " + Saves::describeSlot(slot) + "." });
        EXPECT_NE(traced.find("Nothing was written"), std::string::npos) << traced;
        EXPECT_EQ(fileBytes(), bytesMended);
        EXPECT_EQ(shownScreen(), screen) << "the player chooses again";
        EXPECT_EQ(labels(screen->slotButtons), labelsOfTheFile());
        notices = click(slot); // seen now, so the player's to replace
    }
    EXPECT_EQ(notices, std::vector<std::string> { saved });
    EXPECT_TRUE(shown<PauseScreen>());
    std::vector<Dynamic> slots = slotsInFile();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[slot].field("saveName").asString(), labelOfSlot(slot));
    EXPECT_NE(labelOfSlot(slot).find(", 3 maids"), std::string::npos) << "the game being played";
    for (size_t other : { 0, 2 }) {
        if (other != slot) {
            EXPECT_EQ(slots[other].field("saveName").asString(), gamesOfTheFile[other]->saveName) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AutoSaveAndPlayerSlots, LateReadTest, ::testing::Values(0, 1, 2));

TEST_F(MendedSavesFileTest, ClearAllSavesAfterALateReadClearsNothingAndShowsTheSlots)
{
    open(EventBus::requestLoadGameScreen);
    auto screen = shown<LoadGameScreen>();
    mend();

    log.entries.clear();
    ::testing::internal::CaptureStderr();
    clickText("Clear All Saves");
    std::string traced = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(traced.find("it holds the auto-save and saved game 2."), std::string::npos) << traced;
    EXPECT_EQ(log.messages(),
        std::vector<std::string> {
            "The saved games were not cleared: the saves file, read only now, holds saved games." });
    EXPECT_EQ(fileBytes(), bytesMended);
    EXPECT_EQ(shownScreen(), screen);
    EXPECT_EQ(labels(screen->slotButtons), labelsOfTheFile());
}

// The saves folder is moved away while the save screen shows its slots, and the folder the path
// names now holds other games (another copy saved there, and has ended). The save reads that
// folder first, as a file not read before: a slot that holds a game there is not replaced, and the
// screen shows that folder's slots so that the player chooses again.
TEST_F(MendedSavesFileTest, AfterTheFolderMovedUnderTheSaveScreenTheSlotsThereAreShownAgain)
{
    mend();
    open(EventBus::requestSaveGameScreen);
    ASSERT_EQ(click(1), std::vector<std::string> { "Game Saved to slot 1 :)" });

    open(EventBus::requestSaveGameScreen);
    auto screen = shown<SaveGameScreen>();
    ASSERT_EQ(labels(screen->slotButtons)[1], labelOfSlot(1));
    fs::rename(home.folder(), home.folder().string() + " moved");
    fs::create_directories(home.folder());
    const std::string otherCopysBytes = bytesMended;
    std::ofstream(savesFile(), std::ios::binary) << otherCopysBytes;

    EXPECT_EQ(click(2),
        std::vector<std::string> { "The game was not saved: the saves file, read only now, holds saved game 2." });
    EXPECT_EQ(fileBytes(), otherCopysBytes);
    EXPECT_EQ(shownScreen(), screen) << "the player chooses again";
    EXPECT_EQ(labels(screen->slotButtons), labelsOfTheFile());
}

} // namespace
} // namespace maid::test
