/*
 * Drives a HeadlessApp by script. A click on a label is taken by the sprite under it, and tweens
 * advance as frames are stepped. A throwing listener is reported, and the rest of its event is
 * skipped without stopping later frames. The tests also find objects, type into the focused field,
 * check the fields of key events, and render the stage to pixels and to a PNG file.
 */
#include "platform/app/HeadlessApp.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace pf::app {
namespace {

using namespace display;

// Builds a 100 × 40 filled rectangle at (x, y) that carries a "Press me" label.
std::shared_ptr<Sprite> button(double x, double y)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(0x4E2A38);
    sprite->graphics().drawRect(0, 0, 100, 40);
    sprite->setX(x);
    sprite->setY(y);
    auto label = std::make_shared<TextField>();
    label->setText("Press me");
    // With the pointer off the label, a click on it goes to the sprite beneath; the first test
    // relies on this.
    label->setMouseEnabled(false);
    sprite->addChild(label);
    return sprite;
}

TEST(HeadlessApp, ScriptedClicksDriveTweensOnFrames)
{
    HeadlessApp app;
    auto target = button(100, 100);
    app.stage()->addChild(target);
    auto panel = std::make_shared<Sprite>();
    panel->setVisible(false);
    // The panel starts hidden and transparent, so visible() being true right after the click shows
    // that the alpha tween turned it on.
    panel->setAlpha(0);
    app.stage()->addChild(panel);
    target->addEventListener(MouseEvent::MOUSE_DOWN, [&](const std::shared_ptr<Event>&) {
        tween::tween(panel, 0.5, { { "alpha", 1 }, { "x", 50 } });
    });

    auto label = app.findText("Press me");
    ASSERT_TRUE(label);
    app.clickOn(*label); // the label ignores the pointer: the button takes the press
    EXPECT_TRUE(panel->visible()); // an alpha tween towards 1 shows its target at once
    app.stepSeconds(0.25);
    EXPECT_GT(panel->alpha(), 0);
    EXPECT_LT(panel->alpha(), 1);
    app.stepSeconds(0.3);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    EXPECT_DOUBLE_EQ(panel->x(), 50);
    // 0.25 s plus 0.3 s is 550 ms; 13 frames reach only 541 ms, and 14 frames reach 583.
    EXPECT_EQ(app.now(), 583); // 14 frames at 24 a second
}

TEST(HeadlessApp, AnErrorInAnEventIsDroppedAndTheGameGoesOn)
{
    HeadlessApp app;
    auto target = button(0, 0);
    app.stage()->addChild(target);
    int later = 0;
    target->addEventListener(MouseEvent::MOUSE_DOWN,
        [](const std::shared_ptr<Event>&) { throw std::runtime_error("Cannot show same screen a second time"); });
    // This listener comes after the throwing one on the same event, so it is skipped: later stays
    // 0.
    target->addEventListener(MouseEvent::MOUSE_DOWN, [&](const std::shared_ptr<Event>&) { ++later; });
    int frames = 0;
    target->addEventListener(Event::ENTER_FRAME, [&](const std::shared_ptr<Event>&) {
        ++frames;
        throw std::runtime_error("frame error");
    });
    testing::internal::CaptureStderr();
    app.press(10, 10);
    // The enter-frame listener throws on each frame yet is still called on both of them.
    app.step(2);
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("Cannot show same screen a second time"), std::string::npos);
    EXPECT_EQ(later, 0); // the rest of that event is skipped
    EXPECT_EQ(frames, 2); // the next frames still come
}

TEST(HeadlessApp, FindsObjectsAndTypesIntoTheFocusedField)
{
    HeadlessApp app;
    auto name = std::make_shared<TextField>();
    name->setType(TextFieldType::Input);
    name->setText("Estate Name");
    name->setWidth(450);
    name->setHeight(50);
    name->setY(200);
    app.stage()->addChild(name);
    app.stage()->addChild(button(0, 0));

    // Both counts include the button: its label is the second text field, and it is the only
    // sprite.
    EXPECT_EQ(app.findAll<TextField>().size(), 2u);
    EXPECT_EQ(app.findAll<Sprite>().size(), 1u);
    app.clickOn(*name);
    // END moves the caret past the existing text, so the typed " Hall" is appended.
    app.pressKey(Keyboard::END);
    app.type(" Hall");
    EXPECT_EQ(name->text(), "Estate Name Hall");
    EXPECT_EQ(app.findText("Estate Name Hall"), name);
}

TEST(HeadlessApp, PressKeyDeliversTheKeyDownThenUpAsGiven)
{
    HeadlessApp app;
    std::vector<std::string> heard;
    for (const char* type : { KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP }) {
        app.stage()->addEventListener(type, [&](const std::shared_ptr<Event>& event) {
            auto key = std::dynamic_pointer_cast<KeyboardEvent>(event);
            heard.push_back(key->type() + " " + std::to_string(key->keyCode()) + " " + std::to_string(key->charCode())
                + (key->ctrlKey() ? " ctrl" : "") + (key->shiftKey() ? " shift" : ""));
        });
    }
    // The arguments are key code, character code, ctrl and shift. 'V' and 'p' arrive as the
    // character codes 86 and 112, each down and then up, with the same modifiers.
    app.pressKey(86, 'V', false, true);
    app.pressKey(80, 'p', true);
    EXPECT_EQ(heard,
        (std::vector<std::string> {
            "keyDown 86 86 shift", "keyUp 86 86 shift", "keyDown 80 112 ctrl", "keyUp 80 112 ctrl" }));
}

TEST(HeadlessApp, RendersTheStageToAPicture)
{
    HeadlessApp app(320, 200);
    app.stage()->addChild(button(10, 20));
    auto picture = std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(picture);
    bitmap->setX(200);
    bitmap->setY(100);
    app.stage()->addChild(bitmap);

    BitmapData frame = app.render(0x207EFF);
    // getPixel leaves out alpha: the fill 0xFF00FF00 reads as 0x00FF00. (105, 55) lies inside the
    // button, which spans x 10–110 and y 20–60.
    EXPECT_EQ(frame.getPixel(0, 0), 0x207EFFu);
    EXPECT_EQ(frame.getPixel(105, 55), 0x4E2A38u);
    EXPECT_EQ(frame.getPixel(200, 100), 0x00FF00u);
    // The 4 × 4 picture covers x 200–203 and y 100–103, so (204, 104) shows the background.
    EXPECT_EQ(frame.getPixel(204, 104), 0x207EFFu);

    // The process id in the file name keeps runs that happen at the same time from writing to the
    // same file.
    auto path = std::filesystem::temp_directory_path() / ("quenmoor-stage-" + std::to_string(getpid()) + ".png");
    app.renderToPng(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

} // namespace
} // namespace pf::app
