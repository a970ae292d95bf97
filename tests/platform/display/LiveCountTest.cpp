#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace pf::display {
namespace {

TEST(DisplayObjectLiveCount, CountsEveryKindUntilItsLastOwnerLetsGo)
{
    const std::size_t before = DisplayObject::liveCount();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(std::make_shared<Shape>());
        parent->addChild(std::make_shared<Bitmap>());
        auto label = std::make_shared<TextField>();
        parent->addChild(label);
        EXPECT_EQ(DisplayObject::liveCount(), before + 4);

        // Taken off the tree, the label lives on while it is held here.
        parent->removeChild(label);
        parent.reset();
        EXPECT_EQ(DisplayObject::liveCount(), before + 1);
    }
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

} // namespace
} // namespace pf::display
