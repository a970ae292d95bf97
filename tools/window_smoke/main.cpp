// Shows a test scene in the real window for a few seconds, then reports how many frames ran
// and were drawn, and how much processor time the window took while nothing changed.

#include "platform/app/SdlWindow.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace pf;

// Adds user and system processor time for this whole process, in seconds: for example 2 s plus 0 s
// and 300000 plus 200000 µs gives 2.5.
double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Builds a centred, word-wrapped text field 400 wide whose height is three times the font size, so
// size 40 gives 120.
std::shared_ptr<display::TextField> label(const std::string& font, double size, uint32_t color, const std::string& text)
{
    auto field = std::make_shared<display::TextField>();
    display::TextFormat format;
    // If the font asset is not found, the format keeps its default font rather than failing.
    if (auto loaded = assets::Assets::getFont(font))
        format.font = loaded->fontName();
    format.size = size;
    format.color = color;
    format.align = display::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setWidth(400);
    field->setHeight(size * 3);
    field->setText(text);
    return field;
}

// Adds the scene to the stage and also returns it, so the caller can fade the whole picture, text
// included.
std::shared_ptr<display::Sprite> buildScene(display::Stage& stage)
{
    auto scene = std::make_shared<display::Sprite>();
    auto& drawing = scene->graphics();
    drawing.beginFill(0x207EFF);
    drawing.drawRect(0, 0, 960, 540);
    // This dark rounded rectangle sits 3 pixels below the panel drawn next, so it shows as a
    // shadow edge along the bottom.
    drawing.beginFill(0x0C0000);
    drawing.drawRoundRect(280, 123, 400, 250, 30);
    if (auto tile = assets::Assets::getBitmapData("img/diagonal_fill.png"))
        drawing.beginBitmapFill(tile);
    else
        drawing.beginFill(0xDAA8A8);
    drawing.lineStyle(2, 0xC03666);
    drawing.drawRoundRect(280, 120, 400, 250, 30);
    drawing.endFill();
    drawing.lineStyle();
    for (int i = 0; i < 5; ++i) {
        // Colours step by 0x202000 from 0x469E06; for i = 4 the green byte carries into red,
        // giving 0xC71E06. Centres run from x 330 to 630.
        drawing.beginFill(0x469E06 + 0x202000 * uint32_t(i));
        drawing.drawCircle(330 + 75 * i, 440, 25);
    }
    stage.addChild(scene);

    auto title = label("fonts/gabriola.ttf", 40, 0x4E2A38, "Quenmoor");
    title->setX(280);
    title->setY(150);
    scene->addChild(title);
    auto body = label("fonts/alegreya-regular.ttf", 22, 0x000000, "A window test: pictures, shapes and text.");
    body->setX(280);
    body->setY(230);
    scene->addChild(body);
    auto debug = label("fonts/lucon.ttf", 14, 0xFFFFFF, "SIZE  960x540");
    debug->setY(4);
    scene->addChild(debug);
    return scene;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // A missing, zero, negative or non-numeric argument falls back to 4 seconds, since NaN
        // also fails the test.
        double seconds = argc > 1 ? rt::parseFloat(argv[1]) : 4;
        if (!(seconds > 0))
            seconds = 4;
        assets::Assets::setLibrary(std::make_shared<assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
        app::SdlWindow window({ "Quenmoor window test" });
        auto scene = buildScene(*window.stage());
        scene->setAlpha(0);
        tween::tween(scene, 1.0, { { "alpha", 1 } }); // a second of change, then the scene stands still

        // The first 1.5 seconds cover the one-second fade, so the measured stretch that follows
        // sees an unchanging scene.
        window.run(1.5);
        int64_t drawnBefore = window.framesDrawn();
        double processorBefore = processorSeconds();
        window.run(seconds - 1.5);
        double idleSeconds = seconds - 1.5;
        // Gives a percentage of one core: 0.05 s of processor time over 2.5 idle seconds gives 2%.
        double idleShare = (processorSeconds() - processorBefore) / idleSeconds * 100;
        std::printf("frames run %lld, drawn %lld (%lld while idle); idle processor use %.2f %% of one core\n",
            static_cast<long long>(window.framesRun()), static_cast<long long>(window.framesDrawn()),
            static_cast<long long>(window.framesDrawn() - drawnBefore), idleShare);
        assets::Assets::setLibrary(nullptr);
        return 0;
    } catch (const std::exception& error) {
        // Any standard exception, such as a failure in asset loading or window setup, is printed
        // and ends the run with status 1.
        std::printf("Error : %s\n", error.what());
        return 1;
    }
}
