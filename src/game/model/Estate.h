#pragma once

#include "game/model/EstateTasks.h"

#include <optional>
#include <vector>

namespace maid {

class EstateTypeRow;
class Maid;
class MapLocationRow;

// An estate owned in a game: a house of some estate type at a site of a map. Its maids
// are those whose assignedLocationId is its site id; it keeps a snapshot of that list.
class Estate : public CoreModel, public std::enable_shared_from_this<Estate> {
public:
    using MaidList = std::vector<std::shared_ptr<Maid>>;

    int32_t getIndex() const;
    std::string describeEfficiency();
    std::string describeRooms();
    std::string describeExpenses();
    std::string describeIncome();
    // 1 with no task waiting, 0 with every record at its cap; kept in `efficiency`.
    double calculateEfficiency();
    double calculateValue() const;
    // The residents' salaries and any loss of income; kept in `expenses`.
    double calculateExpenses();
    double calculateIncome(); // weekly
    int32_t roomsFree();
    int32_t roomsOccupied();
    int32_t roomsTotal() const;
    int32_t getId() const; // the site's id, 0 without a site
    const std::shared_ptr<EstateTasks>& getTasks() const { return m_tasks; }
    const std::shared_ptr<MapLocationRow>& getLocation() const { return m_location; }
    const std::shared_ptr<EstateTypeRow>& getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    void changeName(std::string name) { m_name = std::move(name); }

    // Rebuilds the resident list from the active game's maids, then `changed`.
    void updateListOfMaids();
    // The cached resident list, built on first use.
    const MaidList& getListOfResidentMaids();
    // Drops the cached list, so that the next use rebuilds it.
    void resetListOfResidentMaids() { m_maids.reset(); }

    void readFrom(const Dynamic& record);
    Dynamic serialize() const;

    void setEstateType(std::shared_ptr<EstateTypeRow> type) { m_type = std::move(type); }
    // Takes the site and its name.
    void setLocation(std::shared_ptr<MapLocationRow> location);
    // A null type takes the site's own estate type.
    void setup(std::shared_ptr<MapLocationRow> location, std::shared_ptr<EstateTypeRow> type);

    double expenses { 0 }; // as last calculated
    double efficiency { 0 }; // as last calculated

private:
    const EstateTypeRow& requireType(std::string_view purpose) const;
    const MapLocationRow& requireLocation(std::string_view purpose) const;

    std::string m_name { "Unnamed Estate" };
    std::shared_ptr<MapLocationRow> m_location;
    std::shared_ptr<EstateTypeRow> m_type;
    const std::shared_ptr<EstateTasks> m_tasks { EstateTasks::create() };
    std::optional<MaidList> m_maids;
};

} // namespace maid
