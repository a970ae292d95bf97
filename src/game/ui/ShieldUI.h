#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <string>

namespace maid {

class AgencyRow;

// One recruitment agency as a shield-shaped button with its emblem. Unlike the picture
// buttons it reports a click at once, through `clicked` (not while a button's action is
// pending), and has no action of its own.
// `enabled` chooses between the up and the disabled face.
class ShieldUI : public BaseUI {
public:
    static constexpr int QUESTION_MARK_ASSET = 13;
    static constexpr int EMBLEM_RISE = 8; // the emblem sits this far above the middle of the face

    ShieldUI();

    // Drawn at full opacity with the disabled face, and deaf to the pointer.
    void disable() override;
    // Takes the pointer again at full opacity; the face changes with the next pointer move.
    void enable() override;

    virtual void onMouseUp();
    virtual void onMouseDown();
    virtual void onMouseOut();
    virtual void onMouseOver();
    virtual void disabledState();
    virtual void downState();
    virtual void overState();
    // The up face while enabled, the disabled face otherwise.
    virtual void upState();
    virtual void onMouseClick();
    // Shows the agency's emblem, or a question mark for none; an agency enables the shield.
    virtual void setup(std::shared_ptr<AgencyRow> agency);

    const std::shared_ptr<pf::display::Bitmap> shieldBitmap { std::make_shared<pf::display::Bitmap>() };
    const std::shared_ptr<pf::display::Bitmap> iconBitmap { std::make_shared<pf::display::Bitmap>() };
    std::string iconPath;
    std::shared_ptr<AgencyRow> agency;
    // Dispatched with the shield on every click.
    Signal clicked;

private:
    void showFace(const std::string& state);
};

} // namespace maid
