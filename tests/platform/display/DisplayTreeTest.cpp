#include "platform/display/Bitmap.h"
#include "platform/display/EnterFrameBroadcast.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace pf::display {
namespace {

TEST(DisplayTree, MeasuresShapesWithHalfTheirLines)
{
    // A circle of radius 25 with a 2-pixel line measures 52 across.
    auto circle = std::make_shared<Sprite>();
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
    shape->graphics().drawRect(10, 10, -10, -5);
    shape->graphics().drawCircle(0, 0, -3);
    EXPECT_EQ(shape->localBounds(), (Rectangle { -3, -3, 13, 13 }));
}

TEST(DisplayTree, MeasuresScaledBitmapsAndTextBoxes)
{
    auto container = std::make_shared<Sprite>();
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(64, 96));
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
    EXPECT_EQ(container->localBounds(), (Rectangle { -32, 0, 292, 192 }));
}

TEST(DisplayTree, SettingWidthRescalesToTheDrawnBounds)
{
    auto container = std::make_shared<Sprite>();
    container->graphics().beginFill(0);
    container->graphics().drawRect(0, 0, 960, 540);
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
    stage->addChild(parent);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(child->stage(), stage.get());
    stage->addChild(parent); // moving to the front is no new arrival
    EXPECT_EQ(heard, 1);
    stage->removeChild(parent);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_THROW(stage->removeChild(parent), std::runtime_error);
    EXPECT_THROW(parent->addChild(parent), std::runtime_error);
    EXPECT_THROW(child->addChild(parent), std::runtime_error);
}

TEST(DisplayTree, ChildrenOutliveTheirParentWithoutDanglingLinks)
{
    auto child = std::make_shared<Sprite>();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
    }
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
    EnterFrameBroadcast::broadcast();
    onStage->removeEventListener(Event::ENTER_FRAME, id);
    EnterFrameBroadcast::broadcast();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 2);
}

} // namespace
} // namespace pf::display
