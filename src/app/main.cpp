/*
 * Entry point: hands the asset folder, an SDL window opener and the error box to the game's
 * start-up, and returns its exit status.
 */
#include "game/ApplicationMain.h"
#include "platform/app/ErrorBox.h"
#include "platform/app/SdlWindow.h"

// Opens the game's window and hands it to the start-up sequence.
int main()
{
    return maid::ApplicationMain::main(
        QUENMOOR_ASSET_DIR,
        [](const maid::WindowRequest& request, const maid::ApplicationMain::WindowReady& onLoaded) {
            pf::app::SdlWindow window({ request.title, request.width, request.height, request.frameRate,
                request.background, request.fullScreen });
            // The stage goes to the game before run starts the frame loop.
            onLoaded(window.stage());
            window.run();
        },
        &pf::app::showErrorBox);
}
