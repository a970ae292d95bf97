// The title screen once its four figures have faded in and its buttons are usable.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/screens/IntroScreen.h"

GALLERY_SHEET("ScreenIntro")
{
    // Shown at start-up; asked for again only when an earlier sheet has left it.
    if (!std::dynamic_pointer_cast<maid::IntroScreen>(maid::Main::screenController->get_activeScreen()))
        maid::EventBus::requestIntroScreen.dispatch();
    sheet.showScreens();
    sheet.app.stepSeconds(3.6);
}
