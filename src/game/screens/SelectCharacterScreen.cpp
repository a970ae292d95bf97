/*
 * Runs the choice of character for a new game. `setup` builds the panels, detail texts and Choose
 * button, and one portrait per character row. Each show places the portraits beside their places
 * and slides them in with the details hidden. A portrait click sets `currentModel`, moves that
 * portrait aside, fades the others and fills the details. A second click, or back, clears it
 * through `resetCharacters`, while back with nothing open goes to the intro. Choose writes the
 * open character, its money and its estate into the active game and announces the new game.
 */
#include "game/screens/SelectCharacterScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/CharacterRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/MoneyText.h"
#include "game/model/Player.h"
#include "game/model/SaveGame.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/Palette.h"
#include "game/ui/PanelUI.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/TextUI.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

namespace {

// The character row with this id gets no portrait.
constexpr int32_t NONE_CHARACTER_ID = 1;
constexpr int32_t PANEL_BLUE = 0x3D85C6;
constexpr int32_t PANEL_PALE = 0xA4C2F4;
constexpr double FIRST_SLIDE_DELAY = 0.1;
constexpr double SLIDE_DELAY_STEP = 0.2;
// Left edge of the detail texts: the 680-wide main panel starts at 480 - 340 = 140, and the texts
// sit 120 inside it, at 260.
constexpr double DETAILS_LEFT = Screen::WIDTH / 2.0 - 340 + 120;

std::shared_ptr<PanelUI> panel(int width, int height, int corner, int fill, int line, double shadowAlpha)
{
    auto made = std::make_shared<PanelUI>();
    made->setup(width, height, corner, fill, line, shadowAlpha);
    return made;
}

std::shared_ptr<TextUI> detailText(
    const std::string& placeholder, double size, const std::string& alignment, double height)
{
    auto text = std::make_shared<TextUI>();
    // Every detail text is 540 wide; only its height differs.
    text->setup(placeholder, palette::WHITE).fontSize(size).align(alignment).size(540, height);
    return text;
}

std::shared_ptr<KeyValueTextUI> infoLine()
{
    auto line = KeyValueTextUI::make();
    line->font(22, palette::WHITE).setup(5, 5, 200, 200, 35).background(palette::WHITE, 0.3);
    return line;
}

} // namespace

double SelectCharacterScreen::homeX(size_t index) const
{
    const double count = double(characterAvatars.size());
    // E.g. four portraits: the first sits at 480 - 3 × 160 / 2 = 240, then 400, 560 and 720.
    return WIDTH / 2.0 - (count - 1) * PORTRAIT_SPACING / 2 + double(index) * PORTRAIT_SPACING;
}

void SelectCharacterScreen::slideCharactersIntoView(bool fade, const std::shared_ptr<CharacterRow>& except)
{
    for (size_t i = 0; i < characterAvatars.size(); ++i) {
        const auto& avatar = characterAvatars[i];
        // The excepted portrait moves at once; the others start one after another at 0.1 s, 0.3 s,
        // 0.5 s and so on.
        const double delay = avatar->model == except ? 0 : double(i) * SLIDE_DELAY_STEP + FIRST_SLIDE_DELAY;
        avatar->enable();
        avatar->slideTo(fade, homeX(i)).delay(delay);
    }
}

void SelectCharacterScreen::moveCharactersLeftOfStart()
{
    for (size_t i = 0; i < characterAvatars.size(); ++i)
        characterAvatars[i]->move(homeX(i) + START_OFFSET, ROW_Y);
}

void SelectCharacterScreen::resetCharacters()
{
    // Passed before `currentModel` is cleared, so the open portrait slides straight back while the
    // rest follow in turn.
    slideCharactersIntoView(false, currentModel);
    currentModel = nullptr;
    setDetailsVisible(false);
}

void SelectCharacterScreen::showCharacterDetails(const std::shared_ptr<CharacterRow>& model)
{
    for (const auto& avatar : characterAvatars) {
        if (avatar->model == model) {
            // The chosen portrait moves left of the details; the others are disabled as well as
            // faded.
            avatar->slideTo(false, OPEN_PORTRAIT_X);
        } else {
            avatar->disable();
            avatar->fadeOut();
        }
    }
    titleText->setText(model->title);
    descriptionText->setText(model->description);
    estateInfo->text("Starting Estate :", model->get_startingEstate()->get_estate()->name);
    moneyInfo->text("Money :", dollars(model->startingMoney));
    incomeInfo->text("Basic Income :", dollars(model->baseIncome) + "/wk");
    setDetailsVisible(true);
}

void SelectCharacterScreen::onCharacterAvatarSelected(const Dynamic& avatar)
{
    // While a character is open, any portrait click closes it instead of opening another.
    if (currentModel) {
        resetCharacters();
        return;
    }
    auto portrait = avatar.as<CharacterUI>();
    // Throws on a payload that is no portrait or a portrait with no row.
    if (!portrait || !portrait->model)
        throw std::runtime_error("Not a character's portrait: " + avatar.describe());
    currentModel = portrait->model;
    showCharacterDetails(currentModel);
}

void SelectCharacterScreen::onBackButton(const Dynamic&)
{
    if (currentModel)
        resetCharacters();
    else
        EventBus::requestIntroScreen.dispatch(shared_from_this());
}

void SelectCharacterScreen::onChooseButton(const Dynamic&)
{
    // With no character open, Choose does nothing.
    if (!currentModel)
        return;
    auto game = Main::activeGame();
    if (!game)
        throw std::runtime_error("Cannot choose " + currentModel->name + ", no active game has been set.");
    game->player->character = currentModel;
    game->money = currentModel->startingMoney;
    // The purchase below charges the estate's value: the character starts with exactly its money.
    Estate startingEstate;
    startingEstate.setup(currentModel->get_startingEstate(), nullptr);
    game->credit(startingEstate.calculateValue(), "Funds to cover starting estate");
    EventBus::requestPurchaseEstateAt.dispatch(currentModel->get_startingEstate());
    // Announced last, once the character, money and estate request are in the game.
    EventBus::newGameStarted.dispatch(game);
}

void SelectCharacterScreen::makeCharacterAvatars()
{
    // Portraits are made once; a second call keeps the existing set.
    if (!characterAvatars.empty())
        return;
    auto self = std::static_pointer_cast<SelectCharacterScreen>(shared_from_this());
    for (const auto& row : Main::dataModel().CHARACTER->get_rowList()) {
        if (row->get_id() == NONE_CHARACTER_ID)
            continue;
        auto avatar = std::make_shared<CharacterUI>();
        // The row list is generic, so each row is cast to a character row for the portrait.
        avatar->setup(std::dynamic_pointer_cast<CharacterRow>(row));
        avatar->clicked.add(Listener::weakMethod(self, &SelectCharacterScreen::onCharacterAvatarSelected));
        artwork->addChild(avatar->artwork);
        characterAvatars.push_back(avatar);
    }
}

void SelectCharacterScreen::show()
{
    Screen::show();
    // Every show starts with no character open, even when the screen is returned to.
    currentModel = nullptr;
    moveCharactersLeftOfStart();
    slideCharactersIntoView(true);
    setDetailsVisible(false);
}

void SelectCharacterScreen::setup()
{
    setBackground("img/background/background_plain.png");
    auto self = std::static_pointer_cast<SelectCharacterScreen>(shared_from_this());
    backButton = makeBackButton(Listener::weakMethod(self, &SelectCharacterScreen::onBackButton));

    backPanel = panel(720, 260, 50, PANEL_BLUE, palette::PANEL_LINE, 1);
    center(*backPanel->artwork, 0, -50);
    mainPanel = panel(680, 220, 30, PANEL_PALE, palette::PANEL_LINE, 0);
    center(*mainPanel->artwork, 0, -50);

    titleText = detailText("Character Title", 36, "left", 55);
    titleText->move(DETAILS_LEFT, HEIGHT / 2.0 - 150);
    descriptionText = detailText("Description", 22, "justify", 120);
    descriptionText->move(DETAILS_LEFT, HEIGHT / 2.0 - 90);

    chooseButton = shortButton("Choose", Listener::weakMethod(self, &SelectCharacterScreen::onChooseButton),
        WIDTH / 2.0 + 250, HEIGHT / 2.0 + 30);

    infoPanel = panel(450, 170, 30, PANEL_PALE, PANEL_PALE, 1);
    center(*infoPanel->artwork, 2, 142);
    estateInfo = infoLine();
    center(*estateInfo->artwork, 0, 90);
    moneyInfo = infoLine();
    center(*moneyInfo->artwork, 0, 140);
    incomeInfo = infoLine();
    center(*incomeInfo->artwork, 0, 190);

    // Added in this order, so later controls draw above earlier ones; the portraits, made next,
    // draw above all of them.
    for (const std::shared_ptr<BaseUI>& control :
        std::initializer_list<std::shared_ptr<BaseUI>> { backButton, backPanel, infoPanel, mainPanel, titleText,
            descriptionText, chooseButton, estateInfo, moneyInfo, incomeInfo })
        artwork->addChild(control->artwork);
    makeCharacterAvatars();
}

std::vector<std::shared_ptr<BaseUI>> SelectCharacterScreen::detailWidgets() const
{
    // The back and main panels and the back button are not listed, so they stay visible while the
    // details hide.
    return { titleText, descriptionText, chooseButton, infoPanel, estateInfo, moneyInfo, incomeInfo };
}

void SelectCharacterScreen::setDetailsVisible(bool visible)
{
    for (const auto& widget : detailWidgets()) {
        if (visible)
            widget->show();
        else
            widget->hide();
    }
}

} // namespace maid
