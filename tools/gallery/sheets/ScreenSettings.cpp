// The settings screen with "Scale to Fit" on and "Show Debug Info" off.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Settings.h"

GALLERY_SHEET("ScreenSettings")
{
    using namespace maid;
    Main::settings->scaleToFit = true; // the sheet is as wide as the screens, so nothing rescales
    EventBus::requestSettingsScreen.dispatch();
    gallery::showSettledScreen(sheet);
}
