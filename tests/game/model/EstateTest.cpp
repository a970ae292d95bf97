/*
 * Checks Estate: setting it up from a map location, reporting efficiency, income, expenses, value
 * and rooms, and saving and restoring its record. The resident list is built on first use and kept
 * as a snapshot until resetListOfResidentMaids. Building it sends changed. Figures that need a
 * location or an estate type throw named errors when one is missing.
 */
#include "game/model/Estate.h"

#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/support/ContentIds.h"
#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

// Estate-type row id used to override a location's own type.
constexpr int32_t GARDEN_ESTATE = 2;

class EstateTest : public RulesFixture {
protected:
    // The base fixture must set up first, then a game is started so estates can be bought and
    // maids hired.
    void SetUp() override
    {
        RulesFixture::SetUp();
        startGame();
    }

    // Runs the call and returns its runtime_error message, or "no error" if it returned normally.
    std::string errorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    // Spreads the waiting tasks over the records in order, at most 5 each. So 12 gives 5, 5, 2, 0,
    // 0 and 25 fills all five.
    static void wait(Estate& estate, int32_t tasks)
    {
        for (const auto& record : estate.getTasks()->getTaskRecords()) {
            int32_t share = std::min(tasks, 5);
            record->setUnclaimedCount(share);
            tasks -= share;
        }
    }
};

TEST_F(EstateTest, ANewEstateHasNoSiteYet)
{
    // A default estate is named "Unnamed Estate" with id 0 and no location. Listing residents
    // throws, and a failed setup leaves the name unchanged.
    Estate estate;
    EXPECT_EQ(estate.getName(), "Unnamed Estate");
    EXPECT_EQ(estate.getId(), 0);
    EXPECT_EQ(errorOf([&] { estate.getListOfResidentMaids(); }),
        "Cannot list resident maids, this estate has no location to search against.");
    EXPECT_EQ(errorOf([&] { estate.setup(nullptr, nullptr); }), "Cannot set up an estate with a null location.");
    EXPECT_EQ(estate.getName(), "Unnamed Estate");
}

TEST_F(EstateTest, SetupTakesTheSiteNameAndItsTypeUnlessOneIsGiven)
{
    auto site = Main::dbvos->MAP_LOCATION->getRowCast(HOY);
    Estate estate;
    // With a null type, setup uses the location's name, id and own estate type. A type passed in
    // overrides it.
    estate.setup(site, nullptr);
    EXPECT_EQ(estate.getName(), "Hoy");
    EXPECT_EQ(estate.getId(), HOY);
    EXPECT_EQ(estate.getType(), site->get_estate());
    EXPECT_EQ(estate.getType()->name, "House Hold");

    auto gardenEstate = Main::dbvos->ESTATE_TYPE->getRowCast(GARDEN_ESTATE);
    estate.setup(site, gardenEstate);
    EXPECT_EQ(estate.getType(), gardenEstate);
}

// One row of the efficiency table: waiting tasks, then the expected figures and their texts.
struct EfficiencyCase {
    int32_t waiting;
    double efficiency;
    const char* efficiencyText;
    double income;
    const char* incomeText;
    double expenses;
};

TEST_F(EstateTest, EfficiencyIncomeAndExpensesFollowTheWaitingTasks)
{
    // The cases fit efficiency = 1 − waiting / 25 and income = 5000 − 10000 × (1 − efficiency).
    // With 12 waiting that gives 0.52 and 5000 − 4800 = 200. A negative income shows as $0 and
    // becomes 5000 of expenses.
    const EfficiencyCase cases[] = {
        { 0, 1, "100%", 5000, "$5,000 / wk", 0 },
        { 5, 0.8, "80%", 3000, "$3,000 / wk", 0 },
        { 12, 0.52, "52%", 200, "$200 / wk", 0 },
        { 25, 0, "0%", -5000, "$0 / wk", 5000 },
    };
    auto estate = buyEstate(HOY);
    for (const auto& c : cases) {
        wait(*estate, c.waiting);
        EXPECT_DOUBLE_EQ(estate->calculateEfficiency(), c.efficiency) << c.waiting;
        // calculateEfficiency and calculateExpenses also store their results in the efficiency and
        // expenses fields.
        EXPECT_DOUBLE_EQ(estate->efficiency, c.efficiency);
        EXPECT_EQ(estate->describeEfficiency(), c.efficiencyText);
        EXPECT_NEAR(estate->calculateIncome(), c.income, 1e-9);
        EXPECT_EQ(estate->describeIncome(), c.incomeText);
        EXPECT_NEAR(estate->calculateExpenses(), c.expenses, 1e-9);
        EXPECT_NEAR(estate->expenses, c.expenses, 1e-9);
    }
}

TEST_F(EstateTest, ExpensesAreTheResidentsSalariesAndAnyLoss)
{
    auto estate = buyEstate(HOY);
    hireMaid("Ann", HOY);
    hireMaid("Bea", HOY);
    hireMaid("Elsewhere", HARRIS);
    // Only maids at HOY count, so the maid at HARRIS adds nothing. The two salaries total 1,100.
    EXPECT_EQ(estate->calculateExpenses(), 1100);
    EXPECT_EQ(estate->describeExpenses(), "$1,100 / wk");
    wait(*estate, 25);
    estate->resetListOfResidentMaids();
    // Full tasks bring the 5,000 loss, giving 1,100 + 5,000 = 6,100.
    EXPECT_EQ(estate->calculateExpenses(), 6100);
}

TEST_F(EstateTest, ValueIsTheTypePriceOnTheMapPlusANameShare)
{
    EXPECT_EQ(buyEstate(HOY)->calculateValue(), 650608);

    // A location with an empty name and no estate of its own, set up without a type.
    auto unnamed = std::make_shared<MapLocationRow>(Main::dbvos);
    unnamed->init(900, "", 7, 0, 0, 0, 12);
    Estate estate;
    estate.setup(unnamed, nullptr);
    // The expected value is the sum written out.
    EXPECT_EQ(estate.calculateValue(), 640000 + 5000 * 4);
}

TEST_F(EstateTest, RoomsCountResidentsWithoutALimit)
{
    auto estate = buyEstate(HOY);
    hireMaid("Ann", HOY);
    hireMaid("Bea", HOY);
    // The estate type gives 4 rooms.
    EXPECT_EQ(estate->describeRooms(), "2 / 4");
    hireMaid("Cat", HOY);
    hireMaid("Dot", HOY);
    estate->resetListOfResidentMaids();
    // The resident list is a snapshot, so it must be reset to see new hires. A fifth resident
    // drives the free rooms to −1 rather than being refused.
    EXPECT_EQ(estate->roomsFree(), 0);
    hireMaid("Eve", HOY);
    estate->resetListOfResidentMaids();
    EXPECT_EQ(estate->roomsFree(), -1);
}

TEST_F(EstateTest, TheResidentListIsASnapshotUntilReset)
{
    auto estate = buyEstate(HOY);
    SignalLog log;
    log.attach(estate->changed, "changed");
    hireMaid("Ann", HOY);
    EXPECT_EQ(estate->roomsOccupied(), 1);
    hireMaid("Bea", HOY);
    // Bea was hired after the list was built, so she isn't seen until the reset.
    EXPECT_EQ(estate->roomsOccupied(), 1);
    estate->resetListOfResidentMaids();
    EXPECT_EQ(estate->roomsOccupied(), 2);
    // Building the list sends changed, once on the first read and once after the reset. The last
    // payload is the estate.
    EXPECT_EQ(log.count("changed"), 2u);
    EXPECT_EQ(log.payloads.back().as<Estate>(), estate);
}

TEST_F(EstateTest, ARecordRoundTripsWithoutTheResidentList)
{
    auto estate = buyEstate(HOY);
    hireMaid("Ann", HOY);
    estate->changeName("Ann's Retreat");
    estate->getTasks()->cookingTasks->setUnclaimedCount(3);
    EXPECT_EQ(estate->roomsOccupied(), 1);

    Dynamic record = estate->serialize();
    // The record holds name, location id, type id and task counts, but no residents.
    EXPECT_EQ(record,
        Dynamic(pf::rt::Record { { "name", "Ann's Retreat" }, { "location", HOY }, { "type", 12 },
            { "tasks", pf::rt::Record { { "sv", 0 }, { "ck", 3 }, { "ga", 0 }, { "fn", 0 }, { "se", 0 } } } }));

    auto copy = std::make_shared<Estate>();
    SignalLog log;
    log.attach(copy->changed, "changed");
    copy->readFrom(record);
    EXPECT_EQ(copy->getName(), "Ann's Retreat");
    EXPECT_EQ(copy->getLocation(), estate->getLocation());
    EXPECT_EQ(copy->getType(), estate->getType());
    EXPECT_EQ(copy->getTasks()->cookingTasks->getUnclaimedTaskCount(), 3);
    // readFrom itself sends no changed. The list is built, and changed sent, only on the first
    // roomsOccupied.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(copy->roomsOccupied(), 1);
    EXPECT_EQ(log.count("changed"), 1u);

    auto blank = std::make_shared<Estate>();
    // An unknown location id leaves both location and type null. serialize then leaves out the
    // "location" and "type" keys.
    blank->readFrom(pf::rt::Record { { "location", 9999 } });
    EXPECT_EQ(blank->getName(), "Unnamed Estate");
    EXPECT_EQ(blank->getLocation(), nullptr);
    EXPECT_EQ(blank->getType(), nullptr);
    EXPECT_EQ(blank->serialize(),
        Dynamic(pf::rt::Record { { "name", "Unnamed Estate" }, { "tasks", blank->getTasks()->serialize() } }));
}

TEST_F(EstateTest, IndexIsThePurchasePosition)
{
    buyEstate(HOY);
    auto second = buyEstate(HARRIS);
    // The index is the zero-based purchase position. An estate never bought reports −1.
    EXPECT_EQ(second->getIndex(), 1);
    EXPECT_EQ(Estate {}.getIndex(), -1);
}

// Only a damaged record gives an estate without a site or a type: every figure that needs
// one says so instead of failing unclearly.
TEST_F(EstateTest, FiguresOfAnEstateWithoutSiteOrTypeFailClearly)
{
    auto noType = std::make_shared<Estate>();
    noType->readFrom(pf::rt::Record { { "name", "Ruin" }, { "location", DAWYCK } });
    EXPECT_EQ(
        errorOf([&] { noType->roomsTotal(); }), "Cannot count the rooms of the estate Ruin, it has no estate type.");
    EXPECT_EQ(errorOf([&] { noType->calculateIncome(); }),
        "Cannot work out the income of the estate Ruin, it has no estate type.");
    EXPECT_EQ(errorOf([&] { noType->calculateValue(); }),
        "Cannot work out the value of the estate Ruin, it has no estate type.");

    auto noSite = std::make_shared<Estate>();
    noSite->readFrom(pf::rt::Record { { "name", "Nowhere" }, { "type", 12 } });
    EXPECT_EQ(errorOf([&] { noSite->calculateValue(); }),
        "Cannot work out the value of the estate Nowhere, it has no location.");
    EXPECT_EQ(errorOf([&] { noSite->calculateExpenses(); }),
        "Cannot list resident maids, this estate has no location to search against.");
    // The type alone is enough to count rooms.
    EXPECT_EQ(noSite->roomsTotal(), 4);

    // With no active game, counting residents fails at the maid lookup.
    Main::saves->activeGame = nullptr;
    EXPECT_EQ(errorOf([&] { noType->roomsOccupied(); }), "Cannot find specified maid, no active game has been set.");
}

} // namespace
} // namespace maid::test
