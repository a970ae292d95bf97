// The estate screen with a name wider than its 450 x 50 box, the longest the entry takes:
// while the player types it, the entry keeps one line, scrolled so that the caret at its end
// stays inside; once a click elsewhere takes the keyboard back, it shows from its first letter.
#include "ScreenSheet.h"

#include "game/core/ScreenController.h"
#include "game/screens/EstateScreen.h"
#include "game/ui/TextUI.h"
#include "platform/display/Event.h"

#include <stdexcept>
#include <string>

namespace {

// The estate screen of a new game with its name retyped in capitals, 22 typed and 20 kept.
void typeLongEstateName(gallery::Sheet& sheet)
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
    sheet.app.type("\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E\u041F\u0420\u0421\u0422\u0423"
                   "\u0424\u0425\u0426\u0427\u0428\u0429"); // the Cyrillic capitals from De on
    sheet.app.step();
}

} // namespace

GALLERY_SHEET("ScreenEstateLongName") { typeLongEstateName(sheet); }

GALLERY_SHEET("ScreenEstateLongNameTyped")
{
    typeLongEstateName(sheet);
    sheet.app.click(150, 420); // bare ground
    sheet.app.step();
}
