/*
 * Tests the display tree. It covers how Sprite, Shape, Bitmap and TextField measure their bounds
 * and take a new width or height, and how adding, moving and removing children keeps parent and
 * stage links and fires ADDED_TO_STAGE. It also covers when an object counts as shown and how
 * EnterFrameBroadcast reaches listeners. Each test builds its own tree, usually under a Stage made
 * by Stage::create, and checks results through public getters.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/EnterFrameBroadcast.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pf::display {
namespace {

TEST(DisplayTree, MeasuresShapesWithHalfTheirLines)
{
    // A circle of radius 25 with a 2-pixel line measures 52 across.
    auto circle = std::make_shared<Sprite>();
    // The first circle is filled with no line, and lineStyle applies only to the second. The
    // bounds therefore grow by half the 2-pixel line, 1 on each side: 25 + 1 = 26 from the centre.
    circle->graphics().beginFill(0x009900);
    circle->graphics().drawCircle(0, 0, 25);
    circle->graphics().lineStyle(2, 0xFFFFFF);
    circle->graphics().drawCircle(0, 0, 25);
    EXPECT_DOUBLE_EQ(circle->width(), 52);
    EXPECT_DOUBLE_EQ(circle->height(), 52);
    EXPECT_EQ(circle->getBounds(circle.get()), (Rectangle { -26, -26, 52, 52 }));

    // Negative sizes and radii draw as their absolute values, never as nothing.
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    // The rect from (10, 10) with width -10 and height -5 covers x 0 to 10 and y 5 to 10. Joined
    // with the circle of radius 3, the bounds run from -3 to 10 both ways, 13 across.
    shape->graphics().drawRect(10, 10, -10, -5);
    shape->graphics().drawCircle(0, 0, -3);
    EXPECT_EQ(shape->localBounds(), (Rectangle { -3, -3, 13, 13 }));
}

TEST(DisplayTree, MeasuresScaledBitmapsAndTextBoxes)
{
    auto container = std::make_shared<Sprite>();
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(64, 96));
    // Width and height follow the scales: 64 × 0.5 = 32 and 96 × 2 = 192.
    bitmap->setScaleX(0.5);
    bitmap->setScaleY(2);
    bitmap->setX(-32);
    container->addChild(bitmap);
    EXPECT_DOUBLE_EQ(bitmap->width(), 32);
    EXPECT_DOUBLE_EQ(bitmap->height(), 192);

    auto field = std::make_shared<TextField>();
    EXPECT_DOUBLE_EQ(field->width(), 100); // the default box
    field->setWidth(260);
    field->setHeight(36);
    field->setY(100);
    container->addChild(field);
    EXPECT_DOUBLE_EQ(field->width(), 260);
    EXPECT_DOUBLE_EQ(field->scaleX(), 1); // a text box is resized, not scaled
    // The bitmap spans x -32 to 0 and y 0 to 192, and the field spans x 0 to 260 and y 100 to 136.
    // Joined, x runs from -32 to 260, 292 wide, and the bitmap's 192 is the taller.
    EXPECT_EQ(container->localBounds(), (Rectangle { -32, 0, 292, 192 }));
}

TEST(DisplayTree, SettingWidthRescalesToTheDrawnBounds)
{
    auto container = std::make_shared<Sprite>();
    container->graphics().beginFill(0);
    container->graphics().drawRect(0, 0, 960, 540);
    // setWidth divides by the drawn width, so 1920 / 960 gives scaleX 2 and scaleY is left alone.
    // setHeight then gives 270 / 540 = 0.5.
    container->setWidth(1920);
    EXPECT_DOUBLE_EQ(container->scaleX(), 2);
    EXPECT_DOUBLE_EQ(container->scaleY(), 1);
    container->setHeight(270);
    EXPECT_DOUBLE_EQ(container->scaleY(), 0.5);

    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1); // nothing drawn, nothing to fit
}

TEST(DisplayTree, AddedToStageReachesEveryNewlyConnectedObject)
{
    auto stage = Stage::create(960, 540);
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    int heard = 0;
    child->addEventListener(Event::ADDED_TO_STAGE, [&](const std::shared_ptr<Event>&) { ++heard; });
    // Adding the parent connects the child too, so the event reaches the child even though it was
    // never added to the stage directly.
    stage->addChild(parent);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(child->stage(), stage.get());
    stage->addChild(parent); // moving to the front is no new arrival
    EXPECT_EQ(heard, 1);
    stage->removeChild(parent);
    EXPECT_EQ(child->stage(), nullptr);
    // Removing a child the stage no longer holds throws. So do making an object its own child and
    // putting an ancestor under its descendant.
    EXPECT_THROW(stage->removeChild(parent), std::runtime_error);
    EXPECT_THROW(parent->addChild(parent), std::runtime_error);
    EXPECT_THROW(child->addChild(parent), std::runtime_error);
}

TEST(DisplayTree, IsShownOnlyOnTheStageWithItAndEveryParentVisibleAndTheirAlphaShowingAColour)
{
    auto stage = Stage::create(960, 540);
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    // Off the stage nothing is shown, even with full alpha and visibility.
    EXPECT_FALSE(child->isShown());
    stage->addChild(parent);
    EXPECT_TRUE(child->isShown());
    parent->setAlpha(0.1);
    child->setAlpha(0.05);
    // Alphas multiply down the tree: 0.1 × 0.05 = 0.005 is still shown, while 0.1 × 0.03 = 0.003
    // is not.
    EXPECT_TRUE(child->isShown()); // 1/200
    child->setAlpha(0.03);
    EXPECT_FALSE(child->isShown()); // 1/333: no step of colour
    parent->setAlpha(1);
    child->setAlpha(1);
    // Each way of hiding, zero alpha or visible false, is tried on the parent and then on the
    // child, and undone before the next try. Hiding either one hides the child.
    for (auto hide : { +[](Sprite& at) { at.setAlpha(0); }, +[](Sprite& at) { at.setVisible(false); } }) {
        for (Sprite* hidden : { parent.get(), child.get() }) {
            hide(*hidden);
            EXPECT_FALSE(child->isShown());
            hidden->setAlpha(1);
            hidden->setVisible(true);
            EXPECT_TRUE(child->isShown());
        }
    }
}

TEST(DisplayTree, AddChildAtPlacesByDepthAndMovesHeldChildren)
{
    struct Case {
        char name;
        int index;
        std::string order; // back to front, after adding `name` at `index` to "abc"
    };
    // A child the parent already holds is removed first and then inserted at the index in the
    // shortened list: 'a' at 2 turns "abc" into "bc" and then into "bca".
    const Case cases[] = {
        { 'x', 0, "xabc" }, // a new child at the back
        { 'x', 1, "axbc" },
        { 'x', 3, "abcx" }, // numChildren: on top
        { 'c', 0, "cab" }, // a held child moves
        { 'a', 2, "bca" },
        { 'a', 3, "bca" }, // numChildren for a held child: on top, as addChild
        { 'b', 1, "abc" },
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        std::map<char, std::shared_ptr<Sprite>> byName;
        std::map<const DisplayObject*, char> nameOf;
        // Every case builds fresh sprites, plus a map from pointer back to letter so that the
        // resulting order can be spelled out.
        for (char name : std::string("abcx")) {
            byName[name] = std::make_shared<Sprite>();
            nameOf[byName[name].get()] = name;
        }
        for (char name : std::string("abc"))
            parent->addChild(byName[name]);
        parent->addChildAt(byName[c.name], c.index);
        std::string order;
        for (const auto& child : parent->children())
            order += nameOf[child.get()];
        EXPECT_EQ(order, c.order) << c.name << " at " << c.index;
        EXPECT_EQ(byName[c.name]->parent(), parent.get());
    }
}

TEST(DisplayTree, AddChildAtTakesAChildFromElsewhereAndRefusesBadIndexes)
{
    auto stage = Stage::create(960, 540);
    auto front = std::make_shared<Sprite>();
    stage->addChild(front);
    auto oldParent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    oldParent->addChild(child);
    int arrivals = 0;
    child->addEventListener(Event::ADDED_TO_STAGE, [&](const std::shared_ptr<Event>&) { ++arrivals; });

    // addChildAt takes the child from its old parent and puts it behind front at index 0. Arriving
    // on the stage fires ADDED_TO_STAGE once.
    stage->addChildAt(child, 0);
    EXPECT_EQ(oldParent->numChildren(), 0);
    EXPECT_EQ(stage->getChildAt(0), child);
    EXPECT_EQ(stage->getChildAt(1), front);
    EXPECT_EQ(child->stage(), stage.get());
    EXPECT_EQ(arrivals, 1);

    // With two children the allowed index runs from 0 to 2, so -1 and 3 are refused with a message
    // naming the index and the range.
    for (int index : { -1, 3 }) {
        try {
            stage->addChildAt(std::make_shared<Sprite>(), index);
            ADD_FAILURE() << "index " << index << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                "Cannot add a child at index " + std::to_string(index) + ": the index must lie from 0 to 2.");
        }
    }
    // A null child and an ancestor added under its descendant throw too, and none of the refused
    // calls changes the stage's child count.
    EXPECT_THROW(stage->addChildAt(nullptr, 0), std::runtime_error);
    EXPECT_THROW(child->addChildAt(stage, 0), std::runtime_error);
    EXPECT_EQ(stage->numChildren(), 2);
}

TEST(DisplayTree, ChildrenOutliveTheirParentWithoutDanglingLinks)
{
    auto child = std::make_shared<Sprite>();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
    }
    // Once the parent is destroyed, the child's parent() reads null.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayTree, EnterFrameReachesListenersOnAndOffTheStage)
{
    auto onStage = std::make_shared<Bitmap>();
    auto offStage = std::make_shared<Bitmap>();
    auto stage = Stage::create(960, 540);
    stage->addChild(onStage);
    int on = 0;
    int off = 0;
    ListenerId id = onStage->addEventListener(Event::ENTER_FRAME, [&](const std::shared_ptr<Event>&) { ++on; });
    offStage->addEventListener(Event::ENTER_FRAME, [&](const std::shared_ptr<Event>&) { ++off; });
    // The broadcast reaches ENTER_FRAME listeners whether or not their object is on a stage. The
    // listener removed by its ListenerId hears only the first broadcast, so on ends at 1 and off
    // at 2.
    EnterFrameBroadcast::broadcast();
    onStage->removeEventListener(Event::ENTER_FRAME, id);
    EnterFrameBroadcast::broadcast();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 2);
}

} // namespace
} // namespace pf::display
