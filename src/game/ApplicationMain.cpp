#include "game/ApplicationMain.h"

#include "game/Main.h"
#include "platform/assets/Assets.h"
#include "platform/store/SharedObject.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace maid {

namespace {

// One running copy per saves folder: each save writes every slot from its own copy's memory,
// so a second copy would write over the first one's games.
std::unique_ptr<pf::store::FolderLock> claimSavesFolder()
{
    std::unique_ptr<pf::store::FolderLock> lock;
    try {
        lock = pf::store::SharedObject::claimFolder();
    } catch (const std::exception& error) {
        // A folder that cannot hold a lock cannot hold saves either: the game runs on, and every
        // save says why it could not write.
        std::fprintf(stderr, "%s\n", error.what());
        return nullptr;
    }
    if (!lock)
        throw std::runtime_error(std::string("Quenmoor is already running with the saved games in ")
            + pf::store::SharedObject::folder().string() + ". Only one copy can use them at a time.");
    return lock;
}

} // namespace

const WindowRequest ApplicationMain::WINDOW {};

int ApplicationMain::main(const std::filesystem::path& assetFolder, const OpenWindow& openWindow)
{
    try {
        pf::store::SharedObject::setApplication(COMPANY, FILE);
        // Taken before the window, so that a second copy refuses even where no display is.
        auto savesFolder = claimSavesFolder();
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(assetFolder));
        openWindow(WINDOW, &ApplicationMain::onLoaded);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error : %s\n", error.what());
        // A start-up that failed must not look like a clean run to whoever started
        // the game.
        return EXIT_FAILURE;
    }
}

// Our stage never scales and is always aligned top-left: nothing to set before
// Main comes.
void ApplicationMain::onLoaded(const std::shared_ptr<pf::display::Stage>& stage) { Main::main(stage); }

} // namespace maid
