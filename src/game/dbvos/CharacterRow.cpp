/*
 * Fills a starting character's columns and resolves its artwork picture and starting estate
 * location through RowReference members. The getters pass this row and the matching id column. The
 * setters hand a row to the member and leave artworkId and startingEstateId as they are.
 */
#include "game/dbvos/CharacterRow.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/MapLocationRow.h"

namespace maid {

CharacterRow& CharacterRow::init(int32_t id, std::string name, int32_t artworkId, std::string title,
    std::string description, int32_t startingEstateId, double startingMoney, double baseIncome, int32_t shadowOffsetY)
{
    // The key comes first, then the columns in the order of the parameters; the strings are moved
    // in, not copied.
    initKey(id, std::move(name));
    this->artworkId = artworkId;
    this->title = std::move(title);
    this->description = std::move(description);
    this->startingEstateId = startingEstateId;
    this->startingMoney = startingMoney;
    this->baseIncome = baseIncome;
    this->shadowOffsetY = shadowOffsetY;
    return *this;
}

std::shared_ptr<AssetRow> CharacterRow::get_artwork() const { return m_artwork.get(*this, artworkId); }

std::shared_ptr<AssetRow> CharacterRow::set_artwork(std::shared_ptr<AssetRow> row)
{
    return m_artwork.set(std::move(row));
}

// The estate is a map location row, not an estate type.
std::shared_ptr<MapLocationRow> CharacterRow::get_startingEstate() const
{
    return m_startingEstate.get(*this, startingEstateId);
}

std::shared_ptr<MapLocationRow> CharacterRow::set_startingEstate(std::shared_ptr<MapLocationRow> row)
{
    return m_startingEstate.set(std::move(row));
}

} // namespace maid
