// The estate screen with a name wider than its 450 x 50 box, the longest the entry takes:
// while the player types it, the entry keeps one line, scrolled so that the caret at its end
// stays inside; once a click elsewhere takes the keyboard back, it shows from its first letter,
// which is at its right end for a name written right to left.
#include "ScreenSheet.h"

#include "game/core/ScreenController.h"
#include "game/screens/EstateScreen.h"
#include "game/ui/TextUI.h"
#include "platform/display/Event.h"

#include <stdexcept>
#include <string>

namespace {

// The Cyrillic capitals from De on, 22 for the 20 the entry keeps.
constexpr const char* CYRILLIC_NAME = "\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E\u041F"
                                      "\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429";
// Wide Hebrew letters, shin and mem in turn, 20 of them.
constexpr const char* HEBREW_NAME = "\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE"
                                    "\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE\u05E9\u05DE";

// The estate screen of a new game with its name retyped as `typed`.
void typeLongEstateName(gallery::Sheet& sheet, const char* typed)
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
    sheet.app.type(typed);
    sheet.app.step();
}

// The name typed, then the keyboard taken back by a click on bare ground.
void typeLongEstateNameAndLeave(gallery::Sheet& sheet, const char* typed)
{
    typeLongEstateName(sheet, typed);
    sheet.app.click(150, 420);
    sheet.app.step();
}

} // namespace

GALLERY_SHEET("ScreenEstateLongName") { typeLongEstateName(sheet, CYRILLIC_NAME); }

GALLERY_SHEET("ScreenEstateLongNameTyped") { typeLongEstateNameAndLeave(sheet, CYRILLIC_NAME); }

GALLERY_SHEET("ScreenEstateLongNameRightToLeft") { typeLongEstateNameAndLeave(sheet, HEBREW_NAME); }
