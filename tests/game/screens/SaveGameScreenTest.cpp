/*
 * Tests the save screen as the player reaches it from the game menu: the labels and places of its
 * four slot buttons, the requests a slot click sends and the notice that follows, and the cases
 * where nothing is saved. Each test runs on SaveSlotsFixture, whose RequestLog records the watched
 * bus signals. openSaveScreen clears that log once the screen has faded in, so afterwards the log
 * holds only what a click caused. Slot 0 is the auto-save slot and is saved through
 * requestAutoSave; slots 1 to 3 go through requestSaveInSlot, with the slot number as payload.
 */
#include "game/screens/SaveGameScreen.h"

#include "game/screens/PauseScreen.h"
#include "game/screens/SaveSlotsFixture.h"

#include <filesystem>
#include <fstream>

namespace maid::test {
namespace {

class SaveGameScreenTest : public SaveSlotsFixture {
protected:
    // Pauses into the game menu, asks for the save screen, steps 0.6 s so it fades in and clears
    // the log, then returns the shown screen as a SaveGameScreen.
    std::shared_ptr<SaveGameScreen> openSaveScreen()
    {
        openFromGameMenu(EventBus::requestSaveGameScreen);
        return shown<SaveGameScreen>();
    }
};

TEST_F(SaveGameScreenTest, EverySlotIsLabelledWithItsGameAndCanBeChosenEmptyOrNot)
{
    auto screen = openSaveScreen();
    ASSERT_TRUE(screen);
    // With no saves yet, slot 0 carries the auto-save label and slots 1 to 3 the empty label.
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { "< Autosave Slot >", "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));
    // Empty slots get an action too, because saving into an empty slot is the normal case.
    for (const auto& button : screen->slotButtons)
        EXPECT_TRUE(button->action);
    // The buttons stack from y 100 with 60 between them, so slot 3 sits at 280. clickSlot clicks
    // at these same heights at x 480.
    for (size_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(screen->slotButtons[slot]->artwork->y(), 100 + 60 * static_cast<double>(slot));

    // An auto-save while the screen is hidden relabels it at once; a list holding only the
    // auto-save leaves slots 1 to 3 empty.
    EventBus::requestLastScreen.dispatch();
    // Two maids make the label end in ", 2 maids", so the check below can tell this game's label
    // from an empty one.
    playGameWithMaids(2);
    saveIn(0);
    // The auto-save fills only index 0, so the slot list has exactly one entry.
    ASSERT_EQ(Main::saves->get_saveSlots().size(), 1u);
    // ", 2 maids" is 9 characters, so the last 9 characters of the label must be exactly that
    // suffix.
    EXPECT_EQ(labelOfSlot(0).substr(labelOfSlot(0).size() - 9), ", 2 maids");
    // The screen object opened earlier is checked without being reopened, so the relabelling must
    // have come from the save itself.
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { labelOfSlot(0), "< Empty Slot >", "< Empty Slot >", "< Empty Slot >" }));

    // Saving into slot 2 while slot 1 was never saved leaves slot 1 with the empty label between
    // two filled ones.
    saveIn(2);
    openSaveScreen();
    EXPECT_EQ(labels(screen->slotButtons),
        (std::vector<std::string> { labelOfSlot(0), "< Empty Slot >", labelOfSlot(2), "< Empty Slot >" }));
}

TEST_F(SaveGameScreenTest, ASlotButtonSavesTheGameThereThenGoesBackAndSaysSo)
{
    // One row per slot: the request its button sends and the exact notice shown afterwards.
    struct Case {
        size_t slot;
        const char* request;
        const char* message;
    };
    const Case cases[] = {
        { 0, "requestAutoSave", "Game Saved to auto-save slot!" },
        { 1, "requestSaveInSlot", "Game Saved to slot 1 :)" },
        { 2, "requestSaveInSlot", "Game Saved to slot 2 :)" },
        { 3, "requestSaveInSlot", "Game Saved to slot 3 :)" },
    };
    // A single game is saved into every slot in turn, so after the loop all four slots are filled.
    auto game = playGameWithMaids(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Reopening each round also clears the log, so the three signals checked below come from
        // this click alone.
        auto screen = openSaveScreen();
        clickSlot(c.slot);

        // The order is the save request, then the way back, then the notice.
        EXPECT_EQ(log.signals(), (std::vector<std::string> { c.request, "requestLastScreen", "requestMessageShow" }));
        EXPECT_EQ(log.messages(), std::vector<std::string> { c.message });
        // The auto-save request carries the screen itself, while a slot save carries the slot as
        // an int32_t. For example, slot 2 is expected as Dynamic(int32_t 2).
        const Dynamic slotRequest
            = c.slot == 0 ? Dynamic(std::static_pointer_cast<Screen>(screen)) : Dynamic(static_cast<int32_t>(c.slot));
        EXPECT_EQ(log.entries[0].payload, slotRequest);
        // The way back names the save screen as the one that asked.
        EXPECT_EQ(log.entries[1].payload.as<Screen>(), screen);
        EXPECT_TRUE(shown<PauseScreen>()); // back where it was asked for

        const auto& slots = Main::saves->get_saveSlots();
        ASSERT_GT(slots.size(), c.slot);
        ASSERT_TRUE(slots[c.slot]);
        // The stored SaveGame is a different object from the game still being played.
        EXPECT_NE(slots[c.slot], game); // a copy
        // The clicked button now shows the name the new save was given.
        EXPECT_EQ(screen->slotButtons[c.slot]->textField->text(), slots[c.slot]->saveName);
    }
    EXPECT_EQ(Main::saves->get_saveSlots().size(), 4u);
}

// A notice must appear only after a real save. With no game there is no notice at all; with a
// store that cannot be written there is a single failure notice.
TEST_F(SaveGameScreenTest, ItSaysTheGameWasSavedOnlyWhenItWas)
{
    struct Case {
        const char* name;
        bool playing;
        bool storeWritable;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        { "no game being played", false, true, {} },
        { "a store that cannot be written", true, false, { "The game was not saved" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case starts no game, so slot 1 has nothing to save.
        if (c.playing)
            playGameWithMaids(1);
        if (!c.storeWritable) {
            // Replaces the "vorrelt games" directory under the test home with a regular file of
            // the same name, so the save cannot be written there.
            std::filesystem::remove_all(home.root() / "vorrelt games");
            std::ofstream(home.root() / "vorrelt games") << "not a folder";
        }
        auto screen = openSaveScreen();
        clickSlot(1);

        EXPECT_TRUE(shown<PauseScreen>());
        // The notice count must match exactly: zero for the first case and one for the second.
        ASSERT_EQ(log.messages().size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(log.messages()[i].rfind(c.messages[i], 0), 0u) << log.messages()[i];
        // In both cases slot 1 stays empty and keeps its empty label, even though the screen still
        // went back to the game menu.
        EXPECT_EQ(gameInSlot(*Main::saves, 1), nullptr);
        EXPECT_EQ(screen->slotButtons[1]->textField->text(), "< Empty Slot >");
    }
}

} // namespace
} // namespace maid::test
