/*
 * Tests the site lookups of the maid and estate providers on the active game that SetUp starts.
 * Maids are found by assigned site, in the order they were hired, and only among hired maids.
 * Estates are found only in the game now active. Next and previous go round the estates in the
 * order they were bought. Every lookup throws with a fixed message when no game is active.
 */
#include "game/support/ContentIds.h"
#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

// A third site for these tests, alongside HOY and HARRIS from ContentIds.
constexpr int32_t EDINBANE = 25;

class LookupProviderTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Each test starts with an active game, and a test clears it only to check the error.
        startGame();
    }

    std::vector<std::string> namesOf(const std::vector<std::shared_ptr<Maid>>& maids)
    {
        std::vector<std::string> names;
        for (const auto& maid : maids)
            names.push_back(maid->name);
        return names;
    }
};

TEST_F(LookupProviderTest, MaidsAreFoundByTheirSiteInHiringOrder)
{
    hireMaid("Ann", HOY);
    hireMaid("Bea", HARRIS);
    hireMaid("Cat", HOY);
    // This maid is never hired, so the lookup must not return her even though her site matches.
    auto recruit = std::make_shared<Maid>(); // offered by an agency, not hired
    recruit->assignedLocationId = HOY;

    auto first = Main::maidProvider->getMaidByLocation(HOY);
    EXPECT_EQ(namesOf(first), (std::vector<std::string> { "Ann", "Cat" }));
    first.clear();
    // Clearing the first result leaves later lookups unchanged.
    EXPECT_EQ(namesOf(Main::maidProvider->getMaidByLocation(HOY)), (std::vector<std::string> { "Ann", "Cat" }));
    EXPECT_TRUE(Main::maidProvider->getMaidByLocation(EDINBANE).empty());
}

TEST_F(LookupProviderTest, EstatesAreFoundBySiteInTheActiveGameOnly)
{
    auto& provider = *Main::estateProvider;
    EXPECT_EQ(provider.getEstateByLocation(HOY), nullptr);
    auto hoy = buyEstate(HOY);
    EXPECT_EQ(provider.getEstateByLocation(HOY), hoy);
    EXPECT_EQ(provider.index.size(), 1u);

    // A new game leaves the earlier game's estate unfound, though it was bought at the same site.
    startGame();
    EXPECT_EQ(provider.getEstateByLocation(HOY), nullptr);
    auto newHoy = buyEstate(HOY);
    EXPECT_EQ(provider.getEstateByLocation(HOY), newHoy);
}

TEST_F(LookupProviderTest, SteppingThroughEstatesWrapsAround)
{
    auto game = Main::saves->activeGame;
    auto& provider = *Main::estateProvider;
    EXPECT_EQ(provider.getNextEstate(), nullptr);
    EXPECT_EQ(provider.getPreviousEstate(), nullptr);

    auto only = buyEstate(HOY);
    game->currentEstate = only;
    EXPECT_EQ(provider.getNextEstate(), only);
    EXPECT_EQ(provider.getPreviousEstate(), only);
    game->currentEstate = nullptr;
    // With no current estate, both directions give the only estate there is.
    EXPECT_EQ(provider.getPreviousEstate(), only);

    auto second = buyEstate(HARRIS);
    auto third = buyEstate(EDINBANE);
    struct Step {
        std::shared_ptr<Estate> current, next, previous;
    };
    const Step steps[] = {
        { second, third, only },
        { third, only, second },
        { only, second, third },
        { nullptr, only, second },
        { std::make_shared<Estate>(), only, second },
    };
    for (const auto& step : steps) {
        game->currentEstate = step.current;
        EXPECT_EQ(provider.getNextEstate(), step.next);
        EXPECT_EQ(provider.getPreviousEstate(), step.previous);
    }
}

TEST_F(LookupProviderTest, EveryLookupNeedsAnActiveGame)
{
    // Clearing the active game, so that each lookup below has to throw.
    Main::saves->activeGame = nullptr;
    const std::pair<std::function<void()>, const char*> calls[] = {
        { [] { Main::maidProvider->getMaidByLocation(HOY); },
            "Cannot find specified maid, no active game has been set." },
        { [] { Main::estateProvider->getEstateByLocation(HOY); },
            "Cannot find specified estate, no active game has been set." },
        { [] { Main::estateProvider->getNextEstate(); }, "Cannot find specified estate, no active game has been set." },
        { [] { Main::estateProvider->getPreviousEstate(); },
            "Cannot find specified estate, no active game has been set." },
    };
    for (const auto& [call, message] : calls) {
        try {
            call();
            // Reached only if the call did not throw; the message names the call that failed.
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace maid::test
