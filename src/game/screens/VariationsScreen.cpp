#include "game/screens/VariationsScreen.h"

#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/BackButton.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidUI.h"

namespace maid {

namespace {

constexpr int SPACING = 100;
// The undergarments count down from here, so they differ from the outfit colours beside them.
constexpr int UNDERGARMENT_INDEX = 107;

// The look of the figure in row `row` (1 to 3) and column `column`. Rows 2 and 3 share their
// hair; every row shares its undergarments and accessories.
std::shared_ptr<Maid> dressedMaid(int row, int column)
{
    const int step = (row - 1) * VariationsScreen::COLUMNS + column;
    const int hairStep = row == 1 ? column : column + VariationsScreen::COLUMNS;
    auto maid = std::make_shared<Maid>();
    maid->outfitType = OutfitProvider::selectOutfitType(step);
    maid->outfitColour = OutfitProvider::selectOutfitColour(step);
    maid->undergarmentColour = OutfitProvider::selectOutfitColour(UNDERGARMENT_INDEX - column);
    maid->hairType = OutfitProvider::selectHairType(hairStep);
    maid->hairColour = OutfitProvider::selectHairColour(hairStep);
    maid->hairAccessory = OutfitProvider::selectHairAccessory(step);
    maid->accessory = OutfitProvider::selectAccessory(column);
    return maid;
}

} // namespace

void VariationsScreen::setup()
{
    setBackground("img/background/background_plain.png");
    backButton = makeBackButton();
    createMaidGrid();
    artwork->addChild(backButton->artwork);
}

void VariationsScreen::createMaidGrid()
{
    for (const auto& figure : avatars)
        artwork->removeChild(figure->artwork);
    avatars.clear();
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            auto figure = MaidUI::create();
            figure->setup(dressedMaid(row, column));
            figure->artwork->setX(WIDTH / 2 + SPACING * (column - COLUMNS / 2));
            figure->artwork->setY(HEIGHT / 2 + SPACING * (row - 2));
            avatars.push_back(figure);
            artwork->addChild(figure->artwork);
        }
    }
}

} // namespace maid
