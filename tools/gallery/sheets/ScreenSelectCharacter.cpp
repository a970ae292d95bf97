// Character selection after "New game", with "The Inventor" opened: her portrait moved
// aside, her story, starting estate, money and income, and the "Choose" button.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/ui/CharacterUI.h"

GALLERY_SHEET("ScreenSelectCharacter")
{
    maid::EventBus::requestGamePause.dispatch();
    maid::EventBus::requestNewGame.dispatch();
    sheet.showScreens();
    sheet.app.stepSeconds(1.4);
    auto screen
        = std::dynamic_pointer_cast<maid::SelectCharacterScreen>(maid::Main::screenController->get_activeScreen());
    sheet.app.clickOn(*screen->characterAvatars.at(2)->artwork);
    sheet.app.stepSeconds(0.8);
}
