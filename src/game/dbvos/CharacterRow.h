/*
 * Declares the starting-character row: text columns, two money amounts, a vertical shadow offset
 * and two ids that reference a picture and a map location. Each id is read through the getter of
 * its matching RowReference member.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class AssetRow;
class MapLocationRow;

// A character the player can start a game as.
class CharacterRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "CharacterRow" };

    explicit CharacterRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    // An asset id, resolved by get_artwork.
    int32_t artworkId { 0 };
    std::string title;
    std::string description;
    int32_t startingEstateId { 0 };
    // Doubles, so both amounts can hold fractions.
    double startingMoney { 0 };
    double baseIncome { 0 };
    // A whole-number offset on the vertical axis only.
    int32_t shadowOffsetY { 0 };

    CharacterRow& init(int32_t id, std::string name, int32_t artworkId, std::string title, std::string description,
        int32_t startingEstateId, double startingMoney, double baseIncome, int32_t shadowOffsetY);

    std::shared_ptr<AssetRow> get_artwork() const;
    std::shared_ptr<AssetRow> set_artwork(std::shared_ptr<AssetRow> row);

    std::shared_ptr<MapLocationRow> get_startingEstate() const;
    std::shared_ptr<MapLocationRow> set_startingEstate(std::shared_ptr<MapLocationRow> row);

private:
    // Neither member is tied to its id except through the getters in the source file.
    RowReference<AssetRow> m_artwork;
    RowReference<MapLocationRow> m_startingEstate;
};

} // namespace maid
