// Maid frames composed from the layer sheets: cells, layer order, missing layers, the play-time
// look, the frame cache and the range errors.
#include "LayerSheetsFixture.h"

#include "game/animation/MaidFramePoseRenderer.h"
#include "game/animation/MaidFrameWalkRenderer.h"
#include "game/animation/MaidLayers.h"

#include <gmock/gmock.h>

namespace maid::test {
namespace {

using pf::display::BitmapData;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Both renderers are singletons, and getFrame stores into the shared cache that the fixture clears
// around each test.
MaidFrameRenderer& walk() { return MaidFrameWalkRenderer::get_singleton(); }
MaidFrameRenderer& pose() { return MaidFramePoseRenderer::get_singleton(); }

using MaidFrames = LayerSheetsFixture;

TEST_F(MaidFrames, EachFrameIsTheCellAtItsGridPosition)
{
    struct Case {
        MaidFrameRenderer& renderer;
        int32_t frame;
        int cellX, cellY;
    };
    // Walk frame n sits at ((n mod 4) × 64, (n / 4) × 96): 5 is at (64, 96), 13 at (64, 288) and
    // 15 at (192, 288). Pose cells are 127 × 192 in a two-by-two grid that starts at x 256.
    const Case cases[] = {
        { walk(), 0, 0, 0 },
        { walk(), 5, 64, 96 },
        { walk(), 13, 64, 288 },
        { walk(), 15, 192, 288 },
        { pose(), 0, 256, 0 },
        { pose(), 1, 383, 0 },
        { pose(), 2, 256, 192 },
        { pose(), 3, 383, 192 },
    };
    // A maid with no fields set draws the skin sheet alone, so every pixel can be checked against
    // skinAt.
    auto bare = std::make_shared<Maid>(); // skin only
    for (const auto& c : cases) {
        auto frame = c.renderer.renderFrame(*bare, c.frame);
        const auto& grid = c.renderer.grid();
        ASSERT_EQ(frame->width(), grid.width);
        ASSERT_EQ(frame->height(), grid.height);
        EXPECT_EQ(frame->getPixel32(0, 0), skinAt(c.cellX, c.cellY)) << c.frame;
        // The far corner is checked as well as the near one, so an offset or a wrong cell size
        // would both show.
        EXPECT_EQ(frame->getPixel32(grid.width - 1, grid.height - 1),
            skinAt(c.cellX + grid.width - 1, c.cellY + grid.height - 1))
            << c.frame;
    }
}

TEST_F(MaidFrames, LaterLayersCoverEarlierOnesInEachRenderersOrder)
{
    struct Probe {
        int x, y;
        uint32_t walkTop; // 0: the skin
        uint32_t poseTop;
    };
    const Probe probes[] = {
        { 40, 5, 0, 0 },
        { 40, 20, HAIR, HAIR },
        { 40, 50, DRESS, DRESS },
        { 40, 35, HAIR, DRESS }, // walking, hair over the dress; posing, the dress over the hair
        { 7, 35, GLASSES, GLASSES },
        { 2, 35, MAID_CAP, MAID_CAP },
    };
    auto maid = dressedMaid();
    // Walk frame 6 is column 2, row 1, at (128, 96); pose frame 2 is at (256, 192). These are the
    // offsets used for the skin expected below.
    auto walking = walk().renderFrame(*maid, 6);
    auto posing = pose().renderFrame(*maid, 2);
    for (const auto& p : probes) {
        EXPECT_EQ(walking->getPixel32(p.x, p.y), p.walkTop ? p.walkTop : skinAt(128 + p.x, 96 + p.y))
            << p.x << "," << p.y;
        EXPECT_EQ(posing->getPixel32(p.x, p.y), p.poseTop ? p.poseTop : skinAt(256 + p.x, 192 + p.y))
            << p.x << "," << p.y;
    }
}

TEST_F(MaidFrames, AMissingOrUnsetLayerIsLeftOut)
{
    auto noHairSheet = dressedMaid();
    noHairSheet->hairColour = Main::dbvos->HAIR_COLOUR->getRowCast(1); // golden: no such sheet here
    auto noHairColour = dressedMaid();
    noHairColour->hairColour = nullptr;
    auto noOutfitColour = dressedMaid();
    noOutfitColour->outfitColour = nullptr;
    auto noAccessories = dressedMaid();
    noAccessories->hairAccessory.reset();
    noAccessories->accessory.reset();

    struct Case {
        const char* name;
        std::shared_ptr<Maid> maid;
        uint32_t at4020, at4035, at235;
    };
    const Case cases[] = {
        { "hair sheet missing", noHairSheet, 0, DRESS, MAID_CAP },
        { "no hair colour", noHairColour, 0, DRESS, MAID_CAP },
        { "no outfit colour", noOutfitColour, HAIR, HAIR, MAID_CAP },
        { "no accessories", noAccessories, HAIR, HAIR, HAIR },
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStdout(); // the asset library's notice of the missing sheet
        auto frame = walk().getFrame(*c.maid, 0);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(frame->getPixel32(40, 20), c.at4020 ? c.at4020 : skinAt(40, 20)) << c.name;
        EXPECT_EQ(frame->getPixel32(40, 35), c.at4035) << c.name;
        EXPECT_EQ(frame->getPixel32(2, 35), c.at235) << c.name;
        // The second call returns the same pointer, so the frame missing a layer was still
        // composed and cached instead of failing.
        EXPECT_EQ(walk().getFrame(*c.maid, 0), frame) << c.name << ": composed and cached without the layer";
    }
}

TEST_F(MaidFrames, PlayTimeDrawsTheUnderwearInTheUndergarmentColour)
{
    auto maid = dressedMaid();
    auto noUndergarment = dressedMaid();
    noUndergarment->undergarmentColour = nullptr;
    // The dressed frame is fetched before play time begins, so it can be compared at the end.
    auto dressed = walk().getFrame(*maid, 0);

    PlayTimeController::playtime = true;
    auto walking = walk().getFrame(*maid, 0);
    auto posing = pose().getFrame(*maid, 0);
    EXPECT_EQ(walking->getPixel32(40, 50), UNDERWEAR);
    EXPECT_EQ(posing->getPixel32(40, 35), UNDERWEAR); // still over the hair when posing
    EXPECT_EQ(walking->getPixel32(40, 20), HAIR); // the rest of her look stays
    EXPECT_EQ(walking->getPixel32(2, 35), MAID_CAP);
    // In play time the outfit is drawn in the undergarment colour only, so without that colour no
    // outfit layer is drawn at all.
    EXPECT_EQ(walk().getFrame(*noUndergarment, 0)->getPixel32(40, 50), skinAt(40, 50))
        << "no outfit at all, though she has an outfit colour";

    PlayTimeController::playtime = false;
    // Play-time frames are cached under keys of their own, so the dressed frame cached earlier is
    // found unchanged.
    EXPECT_EQ(walk().getFrame(*maid, 0), dressed) << "the dressed frame is found again";
}

TEST_F(MaidFrames, CacheKeysNameTheLookDrawnAndTheFrame)
{
    auto maid = std::make_shared<Maid>();
    maid->outfitType = Main::dbvos->OUTFIT_TYPE->getRowCast(1);
    maid->outfitColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(0);
    maid->undergarmentColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(3);
    maid->hairType = Main::dbvos->HAIR_TYPE->getRowCast(2);
    maid->hairColour = Main::dbvos->HAIR_COLOUR->getRowCast(4);
    maid->hairAccessory = HairAccessoryEnum::MaidCap;
    auto bare = std::make_shared<Maid>();

    struct Case {
        const char* prefix;
        std::shared_ptr<Maid> maid;
        bool playtime;
        int32_t frame;
        const char* key;
    };
    // After the prefix, the fields in order are outfit type, outfit colour, hair type, hair
    // colour, hair accessory and accessory, then the frame, with n for an unset field. In play
    // time the second field holds the undergarment colour, row 3, in place of the outfit colour,
    // row 0.
    const Case cases[] = {
        { "w", maid, false, 13, "w1_0_2_4_1_n_13" },
        { "p", maid, false, 2, "p1_0_2_4_1_n_2" },
        { "wT", maid, true, 13, "wT1_3_2_4_1_n_13" },
        { "w", bare, false, 0, "wn_n_n_n_n_n_0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaidLayers::cacheKey(c.prefix, *c.maid, c.playtime, c.frame), c.key);
}

TEST_F(MaidFrames, OneLookAndFrameIsOnePictureSharedByEveryFigure)
{
    auto anna = dressedMaid();
    auto beth = dressedMaid();
    auto first = walk().getFrame(*anna, 3);
    EXPECT_EQ(walk().getFrame(*anna, 3), first);
    EXPECT_EQ(walk().getFrame(*beth, 3), first) << "same look, same picture";
    EXPECT_NE(walk().getFrame(*anna, 4), first);
    EXPECT_NE(pose().getFrame(*anna, 3), first) << "walk and pose frames have keys of their own";

    auto again = walk().renderFrame(*anna, 3);
    auto twice = walk().renderFrame(*anna, 3);
    // renderFrame composes afresh on every call and skips the cache, so the two pointers differ
    // while every one of the 64 × 96 pixels matches.
    EXPECT_NE(again, twice);
    EXPECT_EQ(std::vector<uint32_t>(again->pixels(), again->pixels() + 64 * 96),
        std::vector<uint32_t>(twice->pixels(), twice->pixels() + 64 * 96));

    PlayTimeController::playtime = true;
    beth->undergarmentColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(0);
    ::testing::internal::CaptureStdout(); // no sheet here for her blue underwear
    // In play time the outfit colour field of the key takes the undergarment colour, so the two
    // maids, alike when dressed, get different keys.
    EXPECT_NE(walk().getFrame(*anna, 3), walk().getFrame(*beth, 3)) << "different undergarments in play time";
    ::testing::internal::GetCapturedStdout();
}

TEST_F(MaidFrames, FramesOutsideTheGridOrSheetThrowNamingTheValues)
{
    // The targets are filled in advance, so a copy that fails part way is not mistaken for an
    // empty result.
    auto walkTarget = std::make_shared<BitmapData>(64, 96, true, 0xFF);
    auto poseTarget = std::make_shared<BitmapData>(127, 192, true, 0xFF);
    auto full = std::make_shared<BitmapData>(510, 384);
    auto narrow = std::make_shared<BitmapData>(500, 384);
    auto low = std::make_shared<BitmapData>(510, 300);
    struct Case {
        MaidFrameRenderer& renderer;
        std::shared_ptr<BitmapData> target, sheet;
        int32_t frame;
        const char* message; // empty: the cell is copied
    };
    // Walk has 4 × 4 cells, so 16 is out of range; pose has 2 × 2, so 4 is. The 500-wide sheet
    // holds pose column 0, which ends at 256 + 127 = 383, but not column 1, which ends at 510. The
    // 300-high sheet holds walk rows 0 to 2, ending at 288, but not row 3, which ends at 384.
    const Case cases[] = {
        { walk(), walkTarget, full, 15, "" },
        { walk(), walkTarget, full, 16, "Frame out of expected bounds, 4 columns, 4 rows." },
        { pose(), poseTarget, full, 4, "Frame out of expected bounds, 2 columns, 2 rows." },
        { walk(), walkTarget, full, -1, "Frame out of expected bounds, frame -1 is negative." },
        { pose(), poseTarget, full, -3, "Frame out of expected bounds, frame -3 is negative." },
        { pose(), poseTarget, narrow, 0, "" },
        { pose(), poseTarget, narrow, 1, "Frame out of pixel bounds, 510 > 500." },
        { pose(), poseTarget, narrow, 3, "Frame out of pixel bounds, 510 > 500." },
        { walk(), walkTarget, low, 11, "" },
        { walk(), walkTarget, low, 12, "Frame out of pixel bounds, 384 > 300." },
        { walk(), walkTarget, low, 15, "Frame out of pixel bounds, 384 > 300." },
    };
    for (const auto& c : cases) {
        auto copy = [&c] { c.renderer.renderLayer(*c.target, c.sheet, c.frame); };
        if (std::string(c.message).empty())
            EXPECT_NO_THROW(copy()) << c.frame;
        else
            EXPECT_THAT(copy, ThrowsMessage<std::runtime_error>(c.message)) << c.frame;
    }
    // A null sheet returns before the range check, since frame 99 would otherwise throw.
    EXPECT_NO_THROW(walk().renderLayer(*walkTarget, nullptr, 99)) << "no sheet, nothing to copy";
}

TEST_F(MaidFrames, AFailedFrameIsNotCached)
{
    auto maid = dressedMaid();
    for (int32_t frame : { 16, -1 }) {
        EXPECT_THAT([&] { walk().getFrame(*maid, frame); }, ThrowsMessage<std::runtime_error>(HasSubstr("bounds")));
        // After the throw no entry exists under the key that frame would have used.
        EXPECT_EQ(
            AnimationFrameCache::get_singleton().getFrame(MaidLayers::cacheKey("w", *maid, false, frame)), nullptr);
    }
}

} // namespace
} // namespace maid::test
