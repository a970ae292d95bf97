#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BorderUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TextUI.h"

#include <memory>

namespace maid {

class Estate;
class Maid;

// One line of the maid list, shown against the estate the player is looking at: the maid's
// name, skills and efficiency, whether she works at that estate or can be transferred to it,
// and her weekly wage. A press anywhere on the row reports it through `clicked`, unless the
// action of a button outside the row is pending.
class MaidRowUI : public BaseUI {
public:
    static constexpr int WIDTH = 750;
    static constexpr int HEIGHT = 30;
    static constexpr int CORNER = 10;
    static constexpr int ROW_BLUE = 0x3D85C6;
    static constexpr double PALE_ALPHA = 0.3;
    static constexpr int FONT_SIZE = 18;

    MaidRowUI();

    virtual MaidRowUI& deselect();
    virtual MaidRowUI& select();
    // Opaque blue when selected; else pale white at her own estate, pale blue elsewhere.
    virtual void updateRowColour();
    // Asks for the maid to move to the estate the player is looking at.
    virtual void onMoveButton(const Dynamic& button);
    // Offers the transfer unless the maid lives at `shown`; call `maid` first.
    virtual MaidRowUI& estate(const std::shared_ptr<Estate>& shown);
    virtual MaidRowUI& maid(std::shared_ptr<Maid> shown);
    // Lays the row out, with placeholder texts until `maid` and `estate` fill it.
    virtual MaidRowUI& setup();
    virtual void onMouseDown();

    // Dispatched with the row on a press anywhere on it.
    Signal clicked;
    std::shared_ptr<Maid> model;
    bool selected { false };
    // Whether the maid lives at the estate last given to `estate`.
    bool worksAtEstate { false };
    const std::shared_ptr<PanelUI> rowBorder { std::make_shared<PanelUI>() };
    const std::shared_ptr<BorderUI> statsBorder { std::make_shared<BorderUI>() };
    const std::shared_ptr<TextUI> nameText { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> wageText { std::make_shared<TextUI>() };
    const std::shared_ptr<TextUI> workStatus { std::make_shared<TextUI>() };
    const std::shared_ptr<SliderUI> efficiencySlider { std::make_shared<SliderUI>() };
    const std::shared_ptr<SkillIconsUI> skillIcons { std::make_shared<SkillIconsUI>() };
    const std::shared_ptr<ButtonUI> moveButton { std::make_shared<ButtonUI>() };

private:
    void layOutTexts();
    void layOutStats();
    void layOutMoveButton();
};

} // namespace maid
