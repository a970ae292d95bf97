// Drawing one busy frame at 960 x 540 (200 display objects: pictures, vector shapes and 40
// text fields), and the cost of one frame of the loop when nothing on the stage changes.

#include "platform/app/StageHost.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Revision.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace pf;

// If the asset cannot be loaded, a 64 by 64 bitmap of one fixed colour is drawn instead, so the
// stage keeps its object count and a comparable drawing load.
std::shared_ptr<display::BitmapData> picture(const std::string& id)
{
    if (auto loaded = assets::Assets::getBitmapData(id))
        return loaded;
    return std::make_shared<display::BitmapData>(64, 64, true, 0xFF808080);
}

std::shared_ptr<display::TextField> label(const std::string& font, int index)
{
    auto field = std::make_shared<display::TextField>();
    display::TextFormat format;
    // Without the font asset the format keeps its default font and the field is still laid out and
    // drawn.
    if (auto loaded = assets::Assets::getFont(font))
        format.font = loaded->fontName();
    // Sizes cycle 18, 24, 30 with index % 3; index 4 gives 4 % 3 × 6 + 18 = 24. Odd indexes are
    // centred, even ones left-aligned.
    format.size = 18 + index % 3 * 6;
    format.align = index % 2 ? display::TextFormatAlign::Center : display::TextFormatAlign::Left;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setWidth(220);
    field->setHeight(60);
    field->setText("Estate " + std::to_string(index) + ": 1,234,567 income a month");
    // Four columns 235 apart and rows 52 apart; index 13 lands at x = 1 × 235 = 235, y = 3 × 52 =
    // 156. The panels use the same grid, so each text sits on a panel added before it.
    field->setX(index % 4 * 235);
    field->setY(index / 4 * 52);
    return field;
}

// 200 objects: a full-window background, 79 pictures, 40 panels, 40 circles and 40 text fields.
std::shared_ptr<display::Stage> busyStage()
{
    // The library set here stays global until each benchmark resets it to null at its end.
    assets::Assets::setLibrary(std::make_shared<assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    auto stage = display::Stage::create(960, 540);
    stage->addChild(std::make_shared<display::Bitmap>(picture("img/background/background_estate.png")));
    const char* icons[] = { "img/icon/button_icon_map.png", "img/icon/button_icon_hiring.png",
        "img/icon/estate_icon_cafe.png", "img/button/button_plain_up.png" };
    for (int i = 0; i < 79; ++i) {
        // The icons cycle in order, and even indexes pass true as the second Bitmap argument.
        auto bitmap = std::make_shared<display::Bitmap>(picture(icons[i % 4]), i % 2 == 0);
        // Positions wrap within the window; i = 30 gives x = 1110 % 900 = 210 and y = 1590 % 480 =
        // 150.
        bitmap->setX(i * 37 % 900);
        bitmap->setY(i * 53 % 480);
        // Every third picture, from index 0, is drawn at 0.65 scale.
        bitmap->setScaleX(i % 3 ? 1.0 : 0.65);
        bitmap->setScaleY(i % 3 ? 1.0 : 0.65);
        stage->addChild(bitmap);
    }
    auto tile = picture("img/diagonal_fill.png");
    for (int i = 0; i < 40; ++i) {
        auto panel = std::make_shared<display::Sprite>();
        auto& drawing = panel->graphics();
        // Each panel is two rounded rectangles: one three pixels lower as a backing, then the face
        // over it, filled with the tiled picture on odd panels and a translucent colour on even
        // ones.
        drawing.beginFill(0x0C0000);
        drawing.lineStyle(1, 0x0C0000);
        drawing.drawRoundRect(0, 3, 200, 60, 30);
        if (i % 2)
            drawing.beginBitmapFill(tile);
        else
            drawing.beginFill(0xDAA8A8, 0.8);
        drawing.lineStyle(2, 0xC03666);
        drawing.drawRoundRect(0, 0, 200, 60, 30);
        panel->setX(i % 4 * 235);
        panel->setY(i / 4 * 52);
        stage->addChild(panel);

        auto circle = std::make_shared<display::Shape>();
        circle->graphics().beginFill(0x469E06, 0.8);
        circle->graphics().drawCircle(0, 0, 25);
        circle->graphics().lineStyle(2, 0xFFFFFF);
        circle->graphics().drawCircle(0, 0, 25);
        // The circles run in one row at y 500, 22 apart from x 40 to 898; every fifth, from index
        // 0, is half transparent.
        circle->setX(40 + i * 22);
        circle->setY(500);
        circle->setAlpha(i % 5 ? 1 : 0.5);
        stage->addChild(circle);
    }
    const char* fonts[] = { "fonts/alegreya-regular.ttf", "fonts/gabriola.ttf", "fonts/lucon.ttf" };
    for (int i = 0; i < 40; ++i)
        stage->addChild(label(fonts[i % 3], i));
    return stage;
}

void BM_RenderBusyFrame(benchmark::State& state)
{
    auto stage = busyStage();
    display::BitmapData frame(960, 540, false);
    render::Renderer renderer;
    renderer.renderStage(*stage, frame, 0); // lays the texts out once, as the first frame shown does
    for (auto _ : state)
        renderer.renderStage(*stage, frame, 0);
    // 1 background + 79 pictures + 40 panels + 40 circles + 40 texts = 200.
    state.counters["objects"] = double(stage->numChildren());
    assets::Assets::setLibrary(nullptr);
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

// The same frame after every text changed: the layouts are made again.
void BM_RenderBusyFrameNewTexts(benchmark::State& state)
{
    auto stage = busyStage();
    display::BitmapData frame(960, 540, false);
    render::Renderer renderer;
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Each round gives every field a text unlike the last one, so no layout can be reused and
        // each timed frame includes laying out all 40 texts; for that reason there is no untimed
        // first frame here.
        for (const auto& child : stage->children()) {
            if (auto field = std::dynamic_pointer_cast<display::TextField>(child))
                field->setText("Day " + std::to_string(round) + " of the month");
        }
        renderer.renderStage(*stage, frame, 0);
    }
    assets::Assets::setLibrary(nullptr);
}
BENCHMARK(BM_RenderBusyFrameNewTexts)->Unit(benchmark::kMillisecond);

// What the window does on a frame when nothing changed: tweens, enter-frame listeners and the
// test that finds nothing to draw.
void BM_IdleFrame(benchmark::State& state)
{
    app::StageHost host(960, 540, 24);
    auto stage = busyStage();
    // The loop runs over a copy of the child list, so moving children onto the host's stage does
    // not change the list being walked.
    for (auto child : std::vector(stage->children()))
        host.stage()->addChild(child);
    // A frame counts as drawn when the revision differs from the value taken before the loop; a
    // count of 0 means no frame changed it.
    uint64_t drawn = display::Revision::current();
    int64_t draws = 0;
    for (auto _ : state) {
        host.loop().advanceFrame();
        draws += display::Revision::current() != drawn;
    }
    state.counters["draws"] = double(draws);
    assets::Assets::setLibrary(nullptr);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
