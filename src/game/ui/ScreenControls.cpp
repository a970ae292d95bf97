/*
 * Free helpers that each make, set up and place one control, then hand it back shared for the
 * caller to add to its own display tree.
 */
#include "game/ui/ScreenControls.h"

#include "game/ui/ButtonUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"

namespace maid {

std::shared_ptr<ButtonUI> shortButton(const std::string& label, ActionButtonUI::Action action, double x, double y)
{
    auto button = ButtonUI::make();
    button->setup(label, std::move(action), true);
    button->move(x, y);
    return button;
}

std::shared_ptr<TextUI> borderedText(
    const std::string& placeholder, int32_t colour, double width, double height, double x, double y)
{
    auto text = TextUI::makeFor(placeholder, colour);
    text->size(width, height).addBorder().move(x, y);
    return text;
}

std::shared_ptr<pf::display::Bitmap> centredPicture(const std::string& path, int x, int y)
{
    auto picture = std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(path));
    // Centring uses the size of the picture loaded now. A later picture of another size keeps this
    // corner and is not re-centred.
    BaseUI::center(*picture, x, y);
    return picture;
}

} // namespace maid
