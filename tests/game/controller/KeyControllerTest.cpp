/*
 * Tests the key controller against a headless app's stage and the shared event bus. The fixture
 * clears every bus listener and the static play-time switch before and after each test, then sets
 * the controller up on the stage. It also records each dispatch of six bus signals, with its
 * payload, into heard in the order they fire. Keys are built as releases with an optional control
 * flag. They are either pressed on the app or sent through requestGlobalKeyHandle, and the tests
 * check which signal answers, if any, and what it carries.
 */
#include "game/controller/KeyController.h"

#include "game/controller/EventBus.h"
#include "game/controller/PlayTimeController.h"

#include "platform/app/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maid {
namespace {

using pf::display::KeyboardEvent;

class KeyControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Listeners left over from other tests would hear these dispatches, and playtime is
        // static, so both are reset before setup.
        EventBus::removeAllListeners();
        PlayTimeController::playtime = false;
        controller->setup(app.stage());
        struct Watched {
            const char* name;
            // Being a reference, this binds each entry to the bus signal itself, so the listener
            // is added to that signal and not to a copy.
            Signal& signal;
        };
        for (const Watched& watched : { Watched { "requestGamePause", EventBus::requestGamePause },
                 Watched { "requestMessageShow", EventBus::requestMessageShow },
                 Watched { "requestVariationsScreen", EventBus::requestVariationsScreen },
                 Watched { "playTimeChanged", EventBus::playTimeChanged },
                 Watched { "requestAssetExportScripts", EventBus::requestAssetExportScripts },
                 Watched { "requestOutputSaveGame", EventBus::requestOutputSaveGame } }) {
            std::string name = watched.name;
            // name is copied into the listener because watched ends with the loop, while the
            // listener stays on the bus until TearDown.
            watched.signal.add(Listener([this, name](const Dynamic& payload) { heard.push_back({ name, payload }); }));
        }
    }
    void TearDown() override
    {
        EventBus::removeAllListeners();
        PlayTimeController::playtime = false;
    }

    struct Heard {
        std::string signal;
        Dynamic payload;
    };

    std::shared_ptr<KeyboardEvent> key(int code, bool ctrl = false)
    {
        return std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, code, 0, ctrl);
    }

    pf::app::HeadlessApp app;
    std::shared_ptr<KeyController> controller = std::make_shared<KeyController>();
    std::vector<Heard> heard;
};

TEST_F(KeyControllerTest, KeysReleasedOnTheStageGoOutOnTheBus)
{
    std::vector<std::shared_ptr<KeyboardEvent>> released;
    EventBus::keyUp.add(Listener([&](const Dynamic& event) { released.push_back(event.as<KeyboardEvent>()); }));
    app.pressKey(27);
    app.pressKey('P', 0, true);
    ASSERT_EQ(released.size(), 2u); // releases only, never presses
    EXPECT_EQ(released[0]->keyCode(), 27);
    EXPECT_EQ(released[1]->keyCode(), 'P');
    EXPECT_TRUE(released[1]->ctrlKey());
    EXPECT_TRUE(heard.empty()); // with no screen to pass them back, keys do nothing more
}

TEST_F(KeyControllerTest, GlobalKeysActByTheirTable)
{
    struct Case {
        int keyCode;
        bool ctrl;
        const char* signal; // nullptr: nothing happens
        const char* message; // the text sent, for messages
    };
    // Escape and 86 act with or without control, while 66 and 67 act only with control. 35 and 38
    // send fixed messages, and the remaining rows must stay silent.
    const Case cases[] = {
        { 27, false, "requestGamePause", nullptr },
        { 27, true, "requestGamePause", nullptr },
        { 35, false, "requestMessageShow", "The end is nigh!" },
        { 38, false, "requestMessageShow", "Up, up, and away!" },
        { 86, false, "requestVariationsScreen", nullptr },
        { 86, true, "requestVariationsScreen", nullptr },
        { 80, false, nullptr, nullptr },
        { 66, false, nullptr, nullptr },
        { 67, false, nullptr, nullptr },
        { 66, true, "requestAssetExportScripts", nullptr },
        { 67, true, "requestOutputSaveGame", nullptr },
        { 65, true, nullptr, nullptr },
        { 40, false, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        // heard is cleared for each row, so each row is judged on its own dispatch alone.
        heard.clear();
        auto event = key(c.keyCode, c.ctrl);
        EventBus::requestGlobalKeyHandle.dispatch(event);
        if (!c.signal) {
            EXPECT_TRUE(heard.empty()) << c.keyCode << " ctrl " << c.ctrl;
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << c.keyCode;
        EXPECT_EQ(heard[0].signal, c.signal);
        if (c.message)
            EXPECT_EQ(heard[0].payload.asString(), c.message);
        else if (c.keyCode == 27)
            EXPECT_EQ(heard[0].payload.asObject(), event); // the pause request carries the key event
        else
            EXPECT_EQ(heard[0].payload.asObject(), controller); // the others carry the key controller
    }
    // No row uses 80 with control, so the play-time switch must still be off.
    EXPECT_FALSE(PlayTimeController::playtime);
}

TEST_F(KeyControllerTest, ControlPFlipsThePlayTimeSwitchAndSaysSo)
{
    // Each control-80 release flips the static switch and announces it on playTimeChanged,
    // carrying the controller.
    EventBus::requestGlobalKeyHandle.dispatch(key(80, true));
    EXPECT_TRUE(PlayTimeController::playtime);
    EventBus::requestGlobalKeyHandle.dispatch(key(80, true));
    EXPECT_FALSE(PlayTimeController::playtime);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].signal, "playTimeChanged");
    EXPECT_EQ(heard[1].payload.asObject(), controller);
}

TEST_F(KeyControllerTest, APayloadThatIsNoKeyEventDoesNothing)
{
    // An integer payload and an empty one are both ignored rather than read as keys.
    EventBus::requestGlobalKeyHandle.dispatch(27);
    EventBus::requestGlobalKeyHandle.dispatch();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace maid
