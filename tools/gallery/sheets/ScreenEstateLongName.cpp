// The estate screen while the player types the longest name of the widest letters: the entry
// keeps one line, scrolled so that the caret at its end stays inside the 450 x 50 box.
#include "ScreenSheet.h"

#include "game/core/ScreenController.h"
#include "game/screens/EstateScreen.h"
#include "game/ui/TextUI.h"
#include "platform/display/Event.h"

#include <stdexcept>
#include <string>

GALLERY_SHEET("ScreenEstateLongName")
{
    using namespace maid;
    gallery::startNewGameAt(gallery::BRIDES_BAY);
    gallery::showSettledScreen(sheet);
    auto screen = std::dynamic_pointer_cast<EstateScreen>(Main::screenController->get_activeScreen());
    if (!screen)
        throw std::runtime_error("The estate screen is not shown");
    const auto& name = *screen->textEstateName->text;
    sheet.app.clickOn(name);
    for (size_t left = name.text().size(); left > 0; --left)
        sheet.app.pressKey(pf::display::Keyboard::BACKSPACE);
    sheet.app.type(std::string(25, 'W')); // more than the entry takes
    sheet.app.step();
}
