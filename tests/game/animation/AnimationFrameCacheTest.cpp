// The frame cache keeps a frame shared while anything shows it and only a bounded number of
// the others.
#include "game/animation/AnimationFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maid {
namespace {

using pf::display::BitmapData;

// Each call makes a new 2 × 2 bitmap, so two pictures never share a pointer, and the tests can
// tell frames apart by pointer identity alone.
std::shared_ptr<BitmapData> picture() { return std::make_shared<BitmapData>(2, 2); }

// Stores one frame per key, keeping nothing of them but weak links.
std::vector<std::weak_ptr<BitmapData>> storeFrames(AnimationFrameCache& cache, const std::vector<std::string>& keys)
{
    // The loop's local is a frame's only owner outside the cache, and it goes at the end of each
    // iteration; a link that has expired later therefore shows that the cache let go of that
    // frame.
    std::vector<std::weak_ptr<BitmapData>> stored;
    for (const auto& key : keys) {
        auto frame = picture();
        cache.setFrame(key, frame);
        stored.push_back(frame);
    }
    return stored;
}

TEST(AnimationFrameCache, StoresReplacesAndAnswersByKey)
{
    AnimationFrameCache cache(4);
    auto first = picture();
    auto second = picture();
    // An empty cache answers null for a key it has never seen.
    EXPECT_EQ(cache.getFrame("w1_0_2_4_1_n_13"), nullptr);
    cache.setFrame("w1_0_2_4_1_n_13", first);
    EXPECT_EQ(cache.getFrame("w1_0_2_4_1_n_13"), first);
    cache.setFrame("w1_0_2_4_1_n_13", second);
    EXPECT_EQ(cache.getFrame("w1_0_2_4_1_n_13"), second);
    // Storing null under a key leaves that key answering null, just as an unknown key does.
    cache.setFrame("w1_0_2_4_1_n_13", nullptr);
    EXPECT_EQ(cache.getFrame("w1_0_2_4_1_n_13"), nullptr);
}

TEST(AnimationFrameCache, KeepsOnlyTheMostRecentFramesThatNothingShows)
{
    AnimationFrameCache cache(3);
    auto frames = storeFrames(cache, { "a", "b", "c" });
    EXPECT_TRUE(cache.getFrame("a")); // asked again: now the most recent
    // Trace with a bound of three: after a, b and c, asking for a leaves the order b, c, a.
    // Storing d and e brings the count to five, so the two least recent, b and c, are dropped, and
    // a, d and e stay.
    auto later = storeFrames(cache, { "d", "e" });
    struct Case {
        const char* key;
        const std::weak_ptr<BitmapData>& frame;
        bool kept;
    };
    const Case cases[] = {
        { "a", frames[0], true },
        { "b", frames[1], false },
        { "c", frames[2], false },
        { "d", later[0], true },
        { "e", later[1], true },
    };
    for (const auto& c : cases) {
        // Both checks are needed: the cache must stop answering for a dropped key, and it must
        // also release its hold so that the bitmap itself goes.
        EXPECT_EQ(!c.frame.expired(), c.kept) << c.key << ": the picture itself is freed when dropped";
        EXPECT_EQ(cache.getFrame(c.key) != nullptr, c.kept) << c.key;
    }
}

TEST(AnimationFrameCache, AFrameOnShowStaysTheSamePicturePastTheBound)
{
    AnimationFrameCache cache(2);
    auto shown = picture();
    cache.setFrame("shown", shown);
    std::vector<std::string> others;
    for (int i = 0; i < 1000; ++i)
        others.push_back("other" + std::to_string(i));
    // The local shown still holds its frame through all 1000 stores, so that frame is outside the
    // bound. Each other frame loses its owner straight away, so only two of them may survive.
    auto dropped = storeFrames(cache, others);

    int alive = 0;
    for (const auto& frame : dropped)
        alive += frame.expired() ? 0 : 1;
    EXPECT_EQ(alive, 2) << "only the bound's worth of frames that nothing shows";
    // The shown frame is answered with the very same pointer even after 1000 later stores, far
    // past the bound of two.
    EXPECT_EQ(cache.getFrame("shown"), shown);
}

TEST(AnimationFrameCache, ClearForgetsEveryFrame)
{
    AnimationFrameCache cache;
    auto shown = picture();
    cache.setFrame("shown", shown);
    // Clearing drops even a frame that the test still holds.
    cache.clear();
    EXPECT_EQ(cache.getFrame("shown"), nullptr);
}

} // namespace
} // namespace maid
