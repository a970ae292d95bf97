// The game as the real program starts it, with one test hook: an "Exit Game" button that
// sends the exit request as the game menu's button does, clicked through the window's own
// event queue a moment after start-up. The program must end with the game's exit status.

#include "game/ApplicationMain.h"
#include "game/controller/EventBus.h"
#include "platform/app/SdlWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"

#include <SDL.h>

#include <cstdio>

namespace {

constexpr double CLICK_AFTER_SECONDS = 1.5;

std::shared_ptr<pf::display::Sprite> exitButton()
{
    auto button = std::make_shared<pf::display::Sprite>();
    button->graphics().beginFill(0x4E2A38);
    button->graphics().drawRect(0, 0, 100, 40);
    std::weak_ptr<pf::display::Sprite> self = button;
    button->addEventListener(pf::display::MouseEvent::CLICK,
        [self](const std::shared_ptr<pf::display::Event>&) { maid::EventBus::requestExit.dispatch(self.lock()); });
    return button;
}

void pushClick(int x, int y)
{
    for (Uint32 type : { SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP }) {
        SDL_Event event {};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

} // namespace

int main()
{
    int status = maid::ApplicationMain::main(
        QUENMOOR_ASSET_DIR, [](const maid::WindowRequest& request, const maid::ApplicationMain::WindowReady& onLoaded) {
            pf::app::SdlWindow window({ request.title, request.width, request.height, request.frameRate,
                request.background, request.fullScreen });
            onLoaded(window.stage());
            window.stage()->addChild(exitButton());
            pf::tween::timer(CLICK_AFTER_SECONDS).onComplete([] { pushClick(50, 20); });
            window.run();
        });
    std::printf("the window closed without the exit request (status %d)\n", status);
    return 1;
}
