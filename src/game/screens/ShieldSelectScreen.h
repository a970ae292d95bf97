#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <list>
#include <memory>
#include <string>

namespace maid {

class AgencyRow;
class BubbleCircleUI;
class IconButtonUI;
class ShieldUI;
class TextUI;

// Where the player chooses an agency to hire from: a grid of agency shields on the left and,
// on the right, the chosen agency's name, specialisms and their task kinds. The chosen shield
// shrinks away and a forward arrow in its place opens that agency's recruits.
class ShieldSelectScreen : public Screen {
public:
    static constexpr int GRID_ROWS = 3;
    static constexpr double GRID_X = 80;
    static constexpr double GRID_Y = HEIGHT / 2.0 - 185;
    static constexpr double GRID_SPACING = 140;
    // The centre line of the description on the right.
    static constexpr double DETAILS_X = WIDTH / 2.0 + 280;
    static constexpr double ARROW_RISE = 5;
    static constexpr int CIRCLE_FILL = 0xEFEFEF;

    void show() override;
    void setup() override;

    // "Specialises in maids skilled in A, B, and C."
    static std::string describeSpecialisms(const AgencyRow& agency);
    void onForwardButtonClicked(const Dynamic& button);
    // The shield chosen before grows back; the arrow stands in place of the one chosen now,
    // or goes with no choice.
    void updateForwardButton(const std::shared_ptr<ShieldUI>& previous, const std::shared_ptr<ShieldUI>& next);
    void updateSelectedText();
    void onShieldClicked(const Dynamic& shield);
    // Drops the shields shown and makes one per agency, in three rows.
    void updateShieldGrid();

    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<IconButtonUI> forwardButton;
    // The shield made last first.
    std::list<std::shared_ptr<ShieldUI>> shields;
    std::shared_ptr<pf::display::Bitmap> imagePanelBox;
    std::shared_ptr<TextUI> textSelectedShieldName;
    std::shared_ptr<TextUI> textSelectedDescription;
    std::shared_ptr<BubbleCircleUI> shieldCircle;
    std::shared_ptr<BubbleCircleUI> skillCircle1;
    std::shared_ptr<BubbleCircleUI> skillCircle2;
    std::shared_ptr<BubbleCircleUI> skillCircle3;
    std::shared_ptr<ShieldUI> selectedShield;

private:
    std::shared_ptr<ShieldSelectScreen> self();
    void showSelectedAgency(const AgencyRow& agency);
    void showNoAgency();
};

} // namespace maid
