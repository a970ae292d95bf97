/*
 * Builds one line of the maid list. `setup` draws the row and lays out placeholder parts, `maid`
 * fills in one maid's name, wage, efficiency and skills, and `estate` compares her assigned
 * location with the shown estate to show either the work status or the transfer button. `select`,
 * `deselect` and `estate` each end by recolouring, so the fill follows both `selected` and
 * `worksAtEstate`. `estate` throws unless `maid` ran first. A press on the row goes through the
 * press gate before `clicked` fires.
 */
#include "game/ui/MaidRowUI.h"

#include "game/controller/EventBus.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/ui/Palette.h"
#include "game/ui/PressGate.h"

#include <stdexcept>

namespace maid {

MaidRowUI::MaidRowUI()
{
    // Registered at construction, so presses are heard even before `setup` runs.
    listen("mouseDown", [this] { onMouseDown(); });
}

MaidRowUI& MaidRowUI::deselect()
{
    selected = false;
    updateRowColour();
    return *this;
}

MaidRowUI& MaidRowUI::select()
{
    selected = true;
    updateRowColour();
    return *this;
}

void MaidRowUI::updateRowColour()
{
    // This reads as (selected || !worksAtEstate) ? ... because || binds tighter than ?:.
    int fill = selected || !worksAtEstate ? ROW_BLUE : palette::WHITE;
    double fillAlpha = selected ? 1 : PALE_ALPHA;
    rowBorder->setup(WIDTH, HEIGHT, CORNER, fill, 0x000000, 0, fillAlpha, 0);
}

void MaidRowUI::onMoveButton(const Dynamic&) { EventBus::requestTransferMaidToCurrentEstate.dispatch(model); }

MaidRowUI& MaidRowUI::estate(const std::shared_ptr<Estate>& shown)
{
    // `model` is needed to read the assigned location id; without it there is nothing to compare.
    if (!model)
        throw std::runtime_error("Cannot tell where a maid row works before it shows a maid.");
    if (!shown)
        throw std::runtime_error("Cannot show " + model->name + "'s row against a null estate.");
    // The result is kept, not just used here, because `updateRowColour` reads it on later `select`
    // and `deselect` calls.
    worksAtEstate = model->assignedLocationId == shown->getId();
    // Only one of the two parts is ever visible, since the button is placed over the status text's
    // centre.
    if (worksAtEstate) {
        workStatus->setText("works at this estate");
        workStatus->show();
        moveButton->hide();
    } else {
        workStatus->hide();
        moveButton->show();
    }
    // Recolours because the match may have changed while `selected` did not.
    updateRowColour();
    return *this;
}

MaidRowUI& MaidRowUI::maid(std::shared_ptr<Maid> shown)
{
    if (!shown)
        throw std::runtime_error("Cannot show a null maid in a maid row.");
    // Changing the maid leaves `worksAtEstate` and the status untouched; call `estate` again so
    // they match the new maid.
    model = std::move(shown);
    nameText->setText(model->name);
    wageText->setText(model->describeWeeklySalary());
    efficiencySlider->setValue(model->calculateEfficiency());
    skillIcons->setup(model->skills, true);
    return *this;
}

MaidRowUI& MaidRowUI::setup()
{
    updateRowColour();
    rowBorder->move(0, 0);
    // Must run before `layOutStats`, which places the stats box at the name text's width, and
    // before `layOutMoveButton`, which centres on the work status.
    layOutTexts();
    layOutStats();
    layOutMoveButton();
    // Later children draw above earlier ones, so the row panel goes first at the back; the meter
    // and skill dots are not listed because they sit inside `statsBorder`.
    for (const auto& part : { rowBorder->artwork, statsBorder->artwork, nameText->artwork, wageText->artwork,
             workStatus->artwork, moveButton->artwork })
        artwork->addChild(part);
    return *this;
}

void MaidRowUI::onMouseDown()
{
    // A selection now would change the maid that a pending "View" acts on.
    PressGate::actOnPress(*artwork, [this] { clicked.dispatch(weakSelf<MaidRowUI>().lock()); });
}

void MaidRowUI::layOutTexts()
{
    // Fixed columns across the 750-wide row: name at x 1 (300 wide), status at 446 (200 wide),
    // wage at 649 (100 wide, ending at 749).
    nameText->setup("Maid Name goes here lots of text", 0x000000).fontSize(FONT_SIZE).align("left");
    nameText->size(300, 28).move(1, 1);
    workStatus->setup("work status goes here", 0x000000).fontSize(FONT_SIZE);
    workStatus->size(200, 28).move(446, 1);
    wageText->setup("$1,234/wk", 0x000000).fontSize(FONT_SIZE);
    wageText->size(100, 28).addBorder().move(649, 1);
}

// The meter and the skill dots sit inside the translucent stats box, right of the name.
void MaidRowUI::layOutStats()
{
    statsBorder->size(150, 28).move(nameText->artwork->width(), 1);
    efficiencySlider->setup(20, "img/hiring/efficiency_meter_small.png", true);
    // These positions are inside the stats box, since both parts are added to its artwork below.
    efficiencySlider->move(105, statsBorder->get_verticalCenter());
    skillIcons->move(15, statsBorder->get_verticalCenter());
    statsBorder->artwork->addChild(efficiencySlider->artwork);
    statsBorder->artwork->addChild(skillIcons->artwork);
}

// Half size, centred where the work status is centred: only one of the two shows.
void MaidRowUI::layOutMoveButton()
{
    // The button's handler holds the row weakly, so it does not keep the row alive; a press after
    // the row is freed does nothing.
    std::weak_ptr<MaidRowUI> self = weakSelf<MaidRowUI>();
    moveButton->setup(
        "Transfer",
        [self](const Dynamic& button) {
            if (auto row = self.lock())
                row->onMoveButton(button);
        },
        true);
    moveButton->set_scale(0.5);
    moveButton->move(workStatus->get_horizontalCenter(), rowBorder->get_verticalCenter());
}

} // namespace maid
