/*
 * Tests Stage::objectUnderPoint and the pointer events the stage sends from mouseDown, mouseUp and
 * mouseMove. The fixture puts two filled 100-pixel squares on a 960 by 540 stage, back at (0, 0)
 * and front at (50, 50), so they overlap from 50 to 100 on both axes. Points in the overlap show
 * front-to-back order, and points over nothing return the stage itself. Recorder logs listener
 * calls in the order they happen.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf::display {
namespace {

// Makes a sprite drawn as a filled square of the given side from its own origin, then placed at
// (x, y).
std::shared_ptr<Sprite> box(double x, double y, double side)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect(0, 0, side, side);
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

class HitTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(960, 540);
    std::shared_ptr<Sprite> back = box(0, 0, 100);
    // SetUp adds front after back, so front lies above back where they overlap.
    std::shared_ptr<Sprite> front = box(50, 50, 100);
    void SetUp() override
    {
        stage->addChild(back);
        stage->addChild(front);
    }
};

TEST_F(HitTest, TopMostVisibleObjectWins)
{
    EXPECT_EQ(stage->objectUnderPoint({ 75, 75 }), front.get());
    EXPECT_EQ(stage->objectUnderPoint({ 25, 25 }), back.get());
    EXPECT_EQ(stage->objectUnderPoint({ 500, 500 }), stage.get());

    front->setVisible(false);
    EXPECT_EQ(stage->objectUnderPoint({ 75, 75 }), back.get());

    stage->addChild(back); // adding again brings it to the front
    front->setVisible(true);
    // With both visible again, (75, 75) now hits back, since back was moved above front.
    EXPECT_EQ(stage->objectUnderPoint({ 75, 75 }), back.get());
    EXPECT_EQ(stage->getChildAt(1), back);
}

TEST_F(HitTest, MouseFlagsDecideTheTarget)
{
    // A label that ignores the pointer hands its hits to the button that holds it.
    auto label = std::make_shared<TextField>();
    label->setMouseEnabled(false);
    label->setX(10);
    front->addChild(label);
    // The label sits inside front at x 10 but ignores the pointer, so (140, 140) goes to front.
    EXPECT_EQ(stage->objectUnderPoint({ 140, 140 }), front.get());

    auto icon = std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20));
    front->addChild(icon);
    // The icon covers front's local 0 to 20, yet the hit at (55, 55) reports front, not the
    // Bitmap.
    EXPECT_EQ(stage->objectUnderPoint({ 55, 55 }), front.get());

    // A child that takes the pointer wins over its container, unless the container keeps it.
    auto inner = box(0, 0, 10);
    front->addChild(inner);
    // inner covers the stage from 50 to 60 inside front, so (55, 55) now finds it.
    EXPECT_EQ(stage->objectUnderPoint({ 55, 55 }), inner.get());
    front->setMouseChildren(false);
    EXPECT_EQ(stage->objectUnderPoint({ 55, 55 }), front.get());

    // Neither for itself nor for its children: the pointer passes through to what lies below.
    front->setMouseEnabled(false);
    EXPECT_EQ(stage->objectUnderPoint({ 75, 75 }), back.get());
    // front no longer takes hits, and its children were shut out by setMouseChildren(false) above.
    // So (140, 140), which lies inside front only, falls to the stage.
    EXPECT_EQ(stage->objectUnderPoint({ 140, 140 }), stage.get());
}

TEST_F(HitTest, ScaledAndShapedObjectsAreHitWhereTheyDraw)
{
    auto circle = std::make_shared<Sprite>();
    circle->graphics().beginFill(0x00FF00);
    circle->graphics().drawCircle(0, 0, 10);
    circle->setX(300);
    circle->setY(300);
    circle->setScaleX(2);
    circle->setScaleY(2);
    stage->addChild(circle);
    // The circle of radius 10 is scaled by 2 around (300, 300), so it reaches 20 out. (319, 300)
    // is 19 away and hits. (316, 316) is about 22.6 away though inside the 40-pixel box, and (321,
    // 300) is 21 away.
    EXPECT_EQ(stage->objectUnderPoint({ 319, 300 }), circle.get());
    EXPECT_EQ(stage->objectUnderPoint({ 316, 316 }), stage.get()); // the corner of the box, outside the circle
    EXPECT_EQ(stage->objectUnderPoint({ 321, 300 }), stage.get());
}

struct Recorder {
    std::vector<std::string> calls;
    // Each listener logs "name:type". It holds this, so the Recorder must outlive any event sent
    // to these objects.
    void listen(const std::shared_ptr<DisplayObject>& object, const std::string& name, const std::string& type)
    {
        object->addEventListener(
            type, [this, name](const std::shared_ptr<Event>& event) { calls.push_back(name + ":" + event->type()); });
    }
};

TEST_F(HitTest, PointerEventsBubbleFromTargetToStage)
{
    auto inner = box(0, 0, 10);
    front->addChild(inner);
    Recorder recorder;
    for (const char* type : { MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK }) {
        recorder.listen(inner, "inner", type);
        recorder.listen(front, "front", type);
        recorder.listen(stage, "stage", type);
    }
    // A press and release on inner bubble each event from inner through front to the stage.
    // Releasing over the pressed target adds a click, which bubbles the same way.
    stage->mouseDown(55, 55);
    stage->mouseUp(55, 55);
    EXPECT_EQ(recorder.calls,
        (std::vector<std::string> { "inner:mouseDown", "front:mouseDown", "stage:mouseDown", "inner:mouseUp",
            "front:mouseUp", "stage:mouseUp", "inner:click", "front:click", "stage:click" }));

    // Released elsewhere: no click.
    recorder.calls.clear();
    stage->mouseDown(55, 55);
    // The release lands on back, which has no listeners, so only the stage hears mouseUp. No click
    // follows, since the press and release targets differ.
    stage->mouseUp(25, 25);
    EXPECT_EQ(recorder.calls,
        (std::vector<std::string> { "inner:mouseDown", "front:mouseDown", "stage:mouseDown", "stage:mouseUp" }));
}

TEST_F(HitTest, OverAndOutFollowThePointer)
{
    Recorder recorder;
    for (const char* type : { MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT }) {
        recorder.listen(front, "front", type);
        recorder.listen(back, "back", type);
    }
    stage->mouseMove(75, 75);
    stage->mouseMove(80, 80); // same target: nothing new
    // Moving onto back sends mouseOut to front before mouseOver to back, and mouseX follows the
    // last move.
    stage->mouseMove(25, 25);
    EXPECT_EQ(recorder.calls, (std::vector<std::string> { "front:mouseOver", "front:mouseOut", "back:mouseOver" }));
    EXPECT_EQ(stage->mouseX(), 25);
}

TEST_F(HitTest, ListenerTakingItsTargetOffTheTreeEndsNoBubbling)
{
    int stageHeard = 0;
    // The listener removes front from the stage while the click is being dispatched on it.
    front->addEventListener(MouseEvent::CLICK, [&](const std::shared_ptr<Event>&) { stage->removeChild(front); });
    stage->addEventListener(MouseEvent::CLICK, [&](const std::shared_ptr<Event>&) { ++stageHeard; });
    stage->mouseDown(75, 75);
    stage->mouseUp(75, 75);
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(front->parent(), nullptr);
    EXPECT_EQ(stageHeard, 1); // the path was fixed when the event started
}

} // namespace
} // namespace pf::display
