#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <memory>
#include <vector>

namespace maid {

class BaseUI;
class ButtonUI;
class CharacterRow;
class CharacterUI;
class IconButtonUI;
class KeyValueTextUI;
class PanelUI;
class TextUI;

// Where a new game begins: a row of the player characters' portraits. A click opens one,
// with its story, starting estate, money and income; "Choose" completes the new game with
// it, buys its starting estate and starts the game.
class SelectCharacterScreen : public Screen {
public:
    static constexpr double PORTRAIT_SPACING = 160;
    static constexpr double ROW_Y = HEIGHT / 2.0 - 60;
    static constexpr double START_OFFSET = 40;
    static constexpr double OPEN_PORTRAIT_X = WIDTH / 2.0 - 280;

    // Every portrait slides to its place in the row, one after another, except `except`,
    // which goes at once; with `fade` they appear from nothing.
    void slideCharactersIntoView(bool fade = false, const std::shared_ptr<CharacterRow>& except = nullptr);
    // Puts every portrait just right of its place, ready to slide in.
    void moveCharactersLeftOfStart();
    // Closes the open character: the row comes back and the details go.
    void resetCharacters();
    void showCharacterDetails(const std::shared_ptr<CharacterRow>& model);
    void onCharacterAvatarSelected(const Dynamic& avatar);
    void onBackButton(const Dynamic& button);
    // Completes the new game with the open character and starts it.
    void onChooseButton(const Dynamic& button);
    // Once: one portrait per character on offer, in table order.
    void makeCharacterAvatars();
    void show() override;
    void setup() override;

    // The home x of portrait `index`: the row is centred on the window.
    double homeX(size_t index) const;

    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<PanelUI> backPanel;
    std::shared_ptr<PanelUI> mainPanel;
    std::shared_ptr<TextUI> titleText;
    std::shared_ptr<TextUI> descriptionText;
    std::shared_ptr<ButtonUI> chooseButton;
    std::shared_ptr<PanelUI> infoPanel;
    std::shared_ptr<KeyValueTextUI> estateInfo;
    std::shared_ptr<KeyValueTextUI> moneyInfo;
    std::shared_ptr<KeyValueTextUI> incomeInfo;
    std::shared_ptr<CharacterRow> currentModel;
    std::vector<std::shared_ptr<CharacterUI>> characterAvatars;

private:
    // The widgets of the open character, shown and hidden together.
    std::vector<std::shared_ptr<BaseUI>> detailWidgets() const;
    void setDetailsVisible(bool visible);
};

} // namespace maid
