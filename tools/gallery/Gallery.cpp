// Renders every registered sheet of components on the headless stage, after the game's real
// start-up (so the tables and pictures are there), into PNG files of the given folder.
#include "Gallery.h"

#include "game/ApplicationMain.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/core/Text.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/store/SharedObject.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace gallery {

namespace {

std::map<std::string, SheetBuilder>& sheets()
{
    static std::map<std::string, SheetBuilder> registered;
    return registered;
}

constexpr uint32_t SHEET_BACKGROUND = 0x8FA3B8;

// The stores go to a folder of the gallery's own, so no player's saves are read or written.
std::filesystem::path temporaryDataHome()
{
    char pattern[] = "/tmp/quenmoor-gallery-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("Cannot make a temporary data folder for the gallery");
    setenv("XDG_DATA_HOME", pattern, 1);
    return pattern;
}

} // namespace

Sheet::Sheet(pf::app::HeadlessApp& owner, std::shared_ptr<pf::display::Sprite> sheetCanvas)
    : app(owner)
    , canvas(std::move(sheetCanvas))
{
}

void Sheet::caption(const std::string& text, double x, double y)
{
    auto field = maid::Text::makeTextField("fonts/alegreya-regular.ttf", 12, 0x102030, "center");
    field->setText(text);
    field->setWidth(180);
    field->setHeight(20);
    field->setX(x - 90);
    field->setY(y);
    canvas->addChild(field);
}

void Sheet::showScreens() { canvas->graphics().clear(); }

bool registerSheet(const std::string& name, SheetBuilder builder)
{
    sheets().emplace(name, std::move(builder));
    return true;
}

} // namespace gallery

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    auto dataHome = gallery::temporaryDataHome();

    pf::store::SharedObject::setApplication(maid::ApplicationMain::COMPANY, maid::ApplicationMain::FILE);
    auto storesClaim = pf::store::SharedObject::claimFolder(); // the stores are written only while held
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    pf::app::HeadlessApp app;
    auto main = maid::Main::main(app.stage());
    app.stepSeconds(1.5); // the saved games are read a second after start-up

    int status = EXIT_SUCCESS;
    for (const auto& [name, build] : gallery::sheets()) {
        auto canvas = std::make_shared<pf::display::Sprite>();
        canvas->graphics().beginFill(gallery::SHEET_BACKGROUND);
        canvas->graphics().drawRect(0, 0, 960, 540);
        canvas->graphics().endFill();
        app.stage()->addChild(canvas);
        try {
            gallery::Sheet sheet(app, canvas);
            build(sheet);
            app.renderToPng((output / (name + ".png")).string());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "sheet %s: %s\n", name.c_str(), error.what());
            status = EXIT_FAILURE;
        }
        app.stage()->removeChild(canvas);
    }
    std::filesystem::remove_all(dataHome);
    return status;
}
