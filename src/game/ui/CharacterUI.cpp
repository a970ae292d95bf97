/*
 * Builds a character portrait. Setup loads the character's pose picture and draws its shadow.
 * Clicks pass through the press gate to the clicked signal, and two tweens fade or slide the
 * artwork.
 */
#include "game/ui/CharacterUI.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/CharacterRow.h"
#include "game/ui/PressGate.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

CharacterUI::CharacterUI()
{
    listen("click", [this] { onCharacterTouch(); });
}

pf::tween::TweenHandle CharacterUI::fadeOut() { return pf::tween::tween(artwork, FADE_SECONDS, { { "alpha", 0 } }); }

pf::tween::TweenHandle CharacterUI::slideTo(bool fade, double x)
{
    if (fade)
        pf::tween::apply(artwork, { { "alpha", 0 } });
    return pf::tween::tween(artwork, SLIDE_SECONDS, { { "x", x }, { "alpha", 1 } }).ease(pf::tween::Quad::easeInOut);
}

void CharacterUI::setup(std::shared_ptr<CharacterRow> character)
{
    model = std::move(character);
    if (!model)
        throw std::runtime_error("Cannot setup CharacterUI with null model.");
    pose->setup(AssetRow::pathOf(model->get_artwork()));
    // The pose's picture is already centred by its own setup, so this puts its middle on the
    // portrait's origin.
    pose->move(0, 0);
    drawShadow(model->shadowOffsetY);
    artwork->addChild(pose->artwork);
}

void CharacterUI::onCharacterTouch()
{
    // A selection now would change the character that a pending "Choose" acts on.
    PressGate::actOnPress(
        *artwork, [this] { clicked.dispatch(std::static_pointer_cast<CharacterUI>(shared_from_this())); });
}

// The ellipse is centred on (0, offsetY). For an offsetY of 100 it spans x from -40 to 40 and y
// from 80 to 120.
void CharacterUI::drawShadow(int offsetY)
{
    auto& graphics = artwork->graphics();
    graphics.clear();
    graphics.beginFill(SHADOW_COLOUR, 1);
    graphics.drawEllipse(-SHADOW_WIDTH / 2, offsetY - SHADOW_HEIGHT / 2, SHADOW_WIDTH, SHADOW_HEIGHT);
    graphics.endFill();
}

} // namespace maid
