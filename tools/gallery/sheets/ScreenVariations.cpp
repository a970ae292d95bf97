// The variations screen: twenty-one maids in three rows of seven.
#include "ScreenSheet.h"

#include "game/controller/EventBus.h"

GALLERY_SHEET("ScreenVariations")
{
    maid::EventBus::requestVariationsScreen.dispatch();
    gallery::showSettledScreen(sheet);
}
