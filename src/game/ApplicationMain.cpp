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

// Another copy of the game holds the saves folder.
class AlreadyRunning : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One running copy per saves folder: each save writes every slot from its own copy's memory,
// so a second copy would write over the first one's games. The lock is the folder's own, which
// any folder the game can read has; where even that cannot be had, the game runs on and every
// write to its stores is refused, each telling the player why.
std::shared_ptr<pf::store::FolderLock> claimSavesFolder()
{
    std::shared_ptr<pf::store::FolderLock> lock;
    try {
        lock = pf::store::SharedObject::claimFolder();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s. The game runs on, but saves no games or settings.\n", error.what());
        return nullptr;
    }
    if (!lock)
        throw AlreadyRunning(std::string("Quenmoor is already running with the saved games in ")
            + pf::store::SharedObject::folder().string() + ". Only one copy can use them at a time.");
    return lock;
}

// A start-up that failed must not look like a clean run to whoever started the game.
int failStartUp(const std::exception& error)
{
    std::fprintf(stderr, "Error : %s\n", error.what());
    return EXIT_FAILURE;
}

} // namespace

const WindowRequest ApplicationMain::WINDOW {};

int ApplicationMain::main(
    const std::filesystem::path& assetFolder, const OpenWindow& openWindow, const ShowError& showError)
{
    try {
        pf::store::SharedObject::setApplication(COMPANY, FILE);
        // Taken before the window, so that a second copy refuses even where no display is.
        auto savesFolder = claimSavesFolder();
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(assetFolder));
        openWindow(WINDOW, &ApplicationMain::onLoaded);
        return EXIT_SUCCESS;
    } catch (const AlreadyRunning& refusal) {
        int status = failStartUp(refusal);
        if (showError)
            showError(WINDOW.title, refusal.what());
        return status;
    } catch (const std::exception& error) {
        return failStartUp(error);
    }
}

// Our stage never scales and is always aligned top-left: nothing to set before
// Main comes.
void ApplicationMain::onLoaded(const std::shared_ptr<pf::display::Stage>& stage) { Main::main(stage); }

} // namespace maid
