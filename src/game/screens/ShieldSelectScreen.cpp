/*
 * Lets the player pick an agency before hiring. The screen holds a grid of shields, one per agency
 * row, a details area naming the selected agency and its three specialisms, and a forward arrow.
 * The arrow opens the hiring screen with the selected agency, and the back button goes to the
 * estate screen. Each show rebuilds the grid from the agency table and clears the selection. A
 * shield click pops the previous shield back in, pops the new one out with the arrow above it, and
 * refills the details.
 */
#include "game/screens/ShieldSelectScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/screens/BackButton.h"
#include "game/tables/AgencyTable.h"
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/ShieldUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"

#include <array>
#include <utility>

namespace maid {

namespace {

constexpr int32_t DETAILS_COLOUR = 0xA64D79;
constexpr double SKILL_CIRCLE_Y = 390;
constexpr double SKILL_CIRCLE_SPACING = 70;
constexpr double SKILL_CIRCLE_RADIUS = 25;
constexpr int SKILL_CIRCLE_FILL = 0x333333;

// A missing specialism gives an empty name, so the description reads e.g. "skilled in A, , and
// C.".
std::string nameOf(const std::shared_ptr<SkillRow>& skill) { return skill ? skill->name : ""; }

// Placed with its middle on the centre line of the description.
void centreOnDetails(TextUI& text, double y)
{
    // Rounded to whole pixels, e.g. a 340-wide text starts 170 left of `DETAILS_X`.
    text.move(ShieldSelectScreen::DETAILS_X - pf::rt::roundToInt(text.artwork->width() / 2), y);
}

std::shared_ptr<TextUI> makeDetailsText(const std::string& placeholder, double fontSize, double width, double height)
{
    auto text = TextUI::makeFor(placeholder, DETAILS_COLOUR);
    text->fontSize(fontSize).align("center").size(width, height);
    return text;
}

} // namespace

std::shared_ptr<ShieldSelectScreen> ShieldSelectScreen::self()
{
    return std::static_pointer_cast<ShieldSelectScreen>(shared_from_this());
}

void ShieldSelectScreen::setup()
{
    setBackground("img/background/background_plain.png");
    backButton = makeBackButton(EventBus::requestEstateScreen.dispatchFunction());
    forwardButton = std::make_shared<IconButtonUI>();
    forwardButton->setup(
        "img/icon/button_icon_forward.png", Listener::weakMethod(self(), &ShieldSelectScreen::onForwardButtonClicked));
    // This place holds only until a shield is selected, and `show` hides the arrow until then.
    forwardButton->move(DETAILS_X, HEIGHT / 2.0 + 200);

    imagePanelBox
        = std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData("img/panel_box_medium.png"));
    imagePanelBox->setAlpha(0.5);
    imagePanelBox->setX(DETAILS_X - pf::rt::roundToInt(imagePanelBox->width() / 2));
    imagePanelBox->setY(45);

    textSelectedShieldName = makeDetailsText("Currently Selecteded Shield Name", 33, 340, 120);
    centreOnDetails(*textSelectedShieldName, 50);
    textSelectedDescription
        = makeDetailsText("Specialisms are listed here to describe what types of maid are available.", 26, 330, 300);
    centreOnDetails(*textSelectedDescription, 150);

    shieldCircle = std::make_shared<BubbleCircleUI>();
    shieldCircle->move(DETAILS_X, HEIGHT / 2.0 + 50);
    skillCircle1 = std::make_shared<BubbleCircleUI>();
    skillCircle2 = std::make_shared<BubbleCircleUI>();
    skillCircle3 = std::make_shared<BubbleCircleUI>();
    // The three circles sit at `DETAILS_X` - 70, `DETAILS_X` and `DETAILS_X` + 70.
    double x = DETAILS_X - SKILL_CIRCLE_SPACING;
    for (const auto& circle : { skillCircle1, skillCircle2, skillCircle3 }) {
        circle->move(x, SKILL_CIRCLE_Y);
        circle->draw(SKILL_CIRCLE_FILL, std::nullopt, SKILL_CIRCLE_RADIUS);
        x += SKILL_CIRCLE_SPACING;
    }

    artwork->addChild(imagePanelBox);
    // Shields are added later, by `updateShieldGrid`, so they draw above these parts.
    for (const auto& part : { shieldCircle->artwork, textSelectedShieldName->artwork, textSelectedDescription->artwork,
             skillCircle1->artwork, skillCircle2->artwork, skillCircle3->artwork, backButton->artwork,
             forwardButton->artwork })
        artwork->addChild(part);
}

void ShieldSelectScreen::show()
{
    Screen::show();
    // Each show clears the selection before rebuilding the grid, so no shield of an earlier grid
    // stays selected.
    selectedShield = nullptr;
    updateShieldGrid();
    updateSelectedText();
    updateForwardButton(nullptr, nullptr);
}

std::string ShieldSelectScreen::describeSpecialisms(const AgencyRow& agency)
{
    return "Specialises in maids skilled in " + nameOf(agency.get_specialism1()) + ", "
        + nameOf(agency.get_specialism2()) + ", and " + nameOf(agency.get_specialism3()) + ".";
}

void ShieldSelectScreen::onForwardButtonClicked(const Dynamic&)
{
    // With no shield selected, the arrow does nothing.
    if (selectedShield)
        EventBus::requestHiringScreen.dispatch(selectedShield->agency);
}

void ShieldSelectScreen::updateForwardButton(
    const std::shared_ptr<ShieldUI>& previous, const std::shared_ptr<ShieldUI>& next)
{
    // When the same shield is clicked twice, `previous` and `next` are the same: it pops in, then
    // out again.
    if (previous)
        previous->popIn();
    if (next) {
        next->popOut();
        forwardButton->enable();
        // The arrow sits `ARROW_RISE` above the selected shield's position.
        forwardButton->move(next->artwork->x(), next->artwork->y() - ARROW_RISE);
        forwardButton->popIn();
        artwork->addChild(forwardButton->artwork); // above the shields
    } else {
        forwardButton->disable();
        forwardButton->hide();
    }
}

void ShieldSelectScreen::updateSelectedText()
{
    // A shield without an agency row shows the same as no selection.
    if (selectedShield && selectedShield->agency)
        showSelectedAgency(*selectedShield->agency);
    else
        showNoAgency();
}

void ShieldSelectScreen::showSelectedAgency(const AgencyRow& agency)
{
    textSelectedShieldName->setText(agency.name);
    textSelectedDescription->setText(describeSpecialisms(agency));
    shieldCircle->setIcon(AssetRow::pathOf(agency.get_icon()));
    // Drawn at radius 40 and then animated to 60, so every selection grows the circle again.
    shieldCircle->draw(CIRCLE_FILL, std::nullopt, 40);
    shieldCircle->animateSize(CIRCLE_FILL, 60);

    const std::array pairs { std::pair { skillCircle1, agency.get_specialism1() },
        std::pair { skillCircle2, agency.get_specialism2() }, std::pair { skillCircle3, agency.get_specialism3() } };
    for (const auto& [circle, specialism] : pairs) {
        // A circle is hidden when its specialism or that specialism's task is missing.
        auto kind = specialism ? specialism->get_task() : nullptr;
        if (!kind) {
            circle->hide();
            continue;
        }
        circle->setIcon(AssetRow::pathOf(kind->get_icon()));
        // Drawn small, at radius 10, so that the animation grows it to 25; a colour that fails to
        // parse leaves the circle's current fill.
        circle->draw(std::nullopt, std::nullopt, 10);
        // The size animation fades the circle in, so a hidden one shows again.
        circle->animateSize(pf::rt::parseInt(kind->colour).value_or(circle->fillColour()), SKILL_CIRCLE_RADIUS);
    }
}

void ShieldSelectScreen::showNoAgency()
{
    textSelectedShieldName->setText("No shield selected");
    textSelectedDescription->setText("Each of the available agencys has a specialism for certain types of maids.");
    shieldCircle->setIcon("img/icon/shield_question.png");
    shieldCircle->draw(CIRCLE_FILL, std::nullopt, 40);
    // The skill circles are hidden, and the shield circle is redrawn at radius 40 with no
    // animation.
    skillCircle1->hide();
    skillCircle2->hide();
    skillCircle3->hide();
}

void ShieldSelectScreen::onShieldClicked(const Dynamic& shield)
{
    // A payload that is no shield gives null, which hides the arrow and shows no agency.
    auto clicked = shield.as<ShieldUI>();
    updateForwardButton(selectedShield, clicked);
    selectedShield = clicked;
    updateSelectedText();
}

void ShieldSelectScreen::updateShieldGrid()
{
    // Each old shield leaves the display and loses its click listeners before the new grid is
    // built.
    while (!shields.empty()) {
        auto shield = shields.front();
        shields.pop_front();
        artwork->removeChild(shield->artwork);
        shield->clicked.removeAll();
    }
    // With no agencies, the loop below never runs.
    auto agencies = Main::dataModel().AGENCY->get_rowList();
    // Rounded up, so that three rows always hold every agency.
    const size_t perRow = (agencies.size() + GRID_ROWS - 1) / GRID_ROWS;
    size_t column = 0;
    size_t row = 0;
    for (const auto& agency : agencies) {
        auto shield = std::make_shared<ShieldUI>();
        shield->setup(std::dynamic_pointer_cast<AgencyRow>(agency));
        shield->artwork->setX(GRID_X + GRID_SPACING * static_cast<double>(column));
        shield->artwork->setY(GRID_Y + GRID_SPACING * static_cast<double>(row));
        shield->clicked.add(Listener::weakMethod(self(), &ShieldSelectScreen::onShieldClicked));
        // `push_front` keeps the deque in reverse table order.
        shields.push_front(shield);
        artwork->addChild(shield->artwork);
        // E.g. seven agencies over three rows: perRow = (7 + 2) / 3 = 3, giving rows of 3, 3 and
        // 1.
        if (++column == perRow) {
            column = 0;
            ++row;
        }
    }
}

} // namespace maid
