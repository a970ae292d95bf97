/*
 * Drives the shield's face from pointer events: each event swaps the shield picture for a named
 * face and re-centres it under the emblem. setup has to run first, because it chooses the emblem
 * and adds both pictures to the artwork. A click goes through PressGate before `clicked` is
 * dispatched.
 */
#include "game/ui/ShieldUI.h"

#include "game/Main.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/ui/PressGate.h"
#include "platform/assets/Assets.h"
#include "platform/tween/Tweener.h"

namespace maid {

ShieldUI::ShieldUI()
{
    listen("click", [this] { onMouseClick(); });
    listen("mouseOver", [this] { onMouseOver(); });
    listen("mouseOut", [this] { onMouseOut(); });
    listen("mouseDown", [this] { onMouseDown(); });
    listen("mouseUp", [this] { onMouseUp(); });
}

void ShieldUI::disable()
{
    BaseUI::disable();
    pf::tween::apply(artwork, { { "alpha", 1 } });
    disabledState();
}

void ShieldUI::enable()
{
    BaseUI::enable();
    pf::tween::apply(artwork, { { "alpha", 1 } });
}

void ShieldUI::onMouseUp() { overState(); }

void ShieldUI::onMouseDown() { downState(); }

void ShieldUI::onMouseOut() { upState(); }

void ShieldUI::onMouseOver() { overState(); }

void ShieldUI::disabledState() { showFace("disabled"); }

void ShieldUI::downState() { showFace("down"); }

void ShieldUI::overState() { showFace("over"); }

void ShieldUI::upState()
{
    if (enabled)
        showFace("up");
    else
        disabledState();
}

void ShieldUI::onMouseClick()
{
    // A selection now would change the agency that a pending forward arrow acts on.
    PressGate::actOnPress(
        *artwork, [this] { clicked.dispatch(std::static_pointer_cast<ShieldUI>(shared_from_this())); });
}

void ShieldUI::setup(std::shared_ptr<AgencyRow> shown)
{
    agency = std::move(shown);
    if (agency) {
        iconPath = AssetRow::pathOf(agency->get_icon());
        // Only an agency sets `enabled`, and setup never clears it, so a shield shown with none
        // keeps whatever state it had.
        enabled = true;
    } else {
        iconPath = AssetRow::pathOf(Main::getAsset(QUESTION_MARK_ASSET));
    }
    iconBitmap->setBitmapData(pf::assets::Assets::getBitmapData(iconPath));
    // The face is centred on the origin, so the emblem sits EMBLEM_RISE (8) pixels above the
    // middle of the face.
    center(*iconBitmap, 0, -EMBLEM_RISE);
    artwork->addChild(shieldBitmap);
    // Added after the face, so the emblem is drawn on top of it.
    artwork->addChild(iconBitmap);
    upState();
}

void ShieldUI::showFace(const std::string& state)
{
    // For example, "over" loads img/button/button_shield_over.png. The face is re-centred on every
    // swap, so a face of another size still sits on the origin.
    shieldBitmap->setBitmapData(pf::assets::Assets::getBitmapData("img/button/button_shield_" + state + ".png"));
    center(*shieldBitmap);
}

} // namespace maid
