#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <string>

namespace maid {

// One packaged picture centred on the component's origin.
class BitmapUI : public BaseUI {
public:
    // Shows the picture at `path` (shared with every other user of that path), centred.
    virtual void setup(const std::string& path);

    const std::shared_ptr<pf::display::Bitmap> bitmap { std::make_shared<pf::display::Bitmap>() };
};

} // namespace maid
