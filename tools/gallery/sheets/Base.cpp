// The component base on its own: a bordered box in its looks (plain, disabled, popped, zoomed).
#include "Gallery.h"

#include "game/ui/BaseUI.h"

namespace {

// Box draws only a filled 80 by 50 rectangle centred on its origin, so each look that BaseUI gives
// it shows on the same plain shape.
class Box : public maid::BaseUI {
public:
    Box()
    {
        artwork->graphics().beginFill(0xC03666);
        artwork->graphics().drawRect(-40, -25, 80, 50);
        artwork->graphics().endFill();
    }
};

} // namespace

GALLERY_SHEET("base")
{
    auto place = [&sheet](double x, const std::string& caption) {
        auto box = sheet.keep(std::make_shared<Box>());
        box->move(x, 200);
        sheet.canvas->addChild(box->artwork);
        sheet.caption(caption, x, 260);
        return box;
    };
    place(120, "plain");
    place(300, "disabled")->disable();
    place(480, "popping in")->popIn();
    place(660, "zooming in")->zoomIn();
    place(840, "zooming out")->zoomOut();
    // Advances the app a quarter second after all five looks are set, so whatever those calls set
    // moving has moved on before the sheet is drawn.
    sheet.app.stepSeconds(0.25);

    auto border = sheet.keep(std::make_shared<Box>());
    // The caption's x, 480, is the border's x of 330 plus half its 300 width.
    border->drawBorder(300, 40);
    border->move(330, 360);
    sheet.canvas->addChild(border->artwork);
    sheet.caption("border 300 by 40", 480, 410);
}
