#include "game/ApplicationMain.h"

#include "game/Main.h"
#include "platform/assets/Assets.h"
#include "platform/store/SharedObject.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace maid {

const WindowRequest ApplicationMain::WINDOW {};

int ApplicationMain::main(const std::filesystem::path& assetFolder, const OpenWindow& openWindow)
{
    try {
        pf::store::SharedObject::setApplication(COMPANY, FILE);
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(assetFolder));
        openWindow(WINDOW, &ApplicationMain::onLoaded);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::printf("Error : %s\n", error.what());
        std::fflush(stdout);
        // A start-up that failed must not look like a clean run to whoever started
        // the game.
        return EXIT_FAILURE;
    }
}

// Our stage never scales and is always aligned top-left: nothing to set before
// Main comes.
void ApplicationMain::onLoaded(const std::shared_ptr<pf::display::Stage>& stage) { Main::main(stage); }

} // namespace maid
