/*
 * Loads a packaged picture into the component's bitmap, centres it on the origin and adds it to
 * the artwork.
 */
#include "game/ui/BitmapUI.h"

#include "platform/assets/Assets.h"

namespace maid {

void BitmapUI::setup(const std::string& path)
{
    bitmap->setBitmapData(pf::assets::Assets::getBitmapData(path));
    center(*bitmap);
    artwork->addChild(bitmap);
}

} // namespace maid
