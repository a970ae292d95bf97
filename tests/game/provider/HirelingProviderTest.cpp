/*
 * Tests HirelingProvider against the data RulesFixture loads, with a scripted random source so
 * that every draw is fixed in advance and counted afterwards. A recruit's given name and family
 * name take one scripted draw each. Birth week, traits and skills then come from the seed of the
 * name and take no draws, which the tests check through taken() and left(). getRecruits keeps one
 * list per agency in recruitmentMap: it tops that list up to sixteen with the newest first, or
 * refreshes it in place. A null agency and an empty name pool each raise a runtime_error with a
 * fixed message.
 */
#include "game/provider/HirelingProvider.h"

#include "game/model/GameDate.h"
#include "game/support/RecruitTables.h"
#include "game/support/RulesFixture.h"
#include "game/support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace maid::test {
namespace {

// Turns skill rows into their names, keeping their order, so that a whole skill list can be
// compared with a case in one EXPECT_EQ.
std::vector<std::string> skillNamesOf(const std::vector<std::shared_ptr<SkillRow>>& skills)
{
    std::vector<std::string> names;
    for (const auto& skill : skills)
        names.push_back(skill->name);
    return names;
}

class HirelingProviderTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // The recruit tables read the same loaded data as the provider, giving the home, abroad,
        // any and agency rows and the specialism pool that the cases use.
        tables = std::make_unique<RecruitTables>(*Main::dbvos);
        // Must follow RulesFixture::SetUp, since it reads Main::dbvos, which that call prepares.
        provider->setup(Main::dbvos);
    }

    // Each test gets a new provider, so recruitmentMap starts empty; the refresh test's check of
    // an empty map relies on this.
    std::shared_ptr<HirelingProvider> provider = std::make_shared<HirelingProvider>();
    std::unique_ptr<RecruitTables> tables;
    // Each test scripts the draws it expects here and checks taken() or left() at the end, so one
    // extra or missing draw fails the test.
    ScopedScriptedRandom random;
};

TEST_F(HirelingProviderTest, RecruitsFollowFromTwoDrawsAndTheSeedOfTheirName)
{
    struct Case {
        double givenDraw, familyDraw;
        const char* name;
        int32_t weeks;
        const char *trait1, *trait2, *workEthic1, *workEthic2;
        std::vector<std::string> skills;
    };
    // Pool of levels 2 to 3 at home: Beth, Cora, Dora. A draw r takes floor(3r + 0.5) mod 3.
    const Case cases[] = {
        { 0.0, 0.0, "Beth Baker", 876, "Kind", "Proud", "Diligent", "Honest", { "Cooking" } },
        { 0.4, 0.7, "Cora Draper", 942, "Gentle", "Stern", "Idle", "Honest", { "Cooking", "Finance" } },
        { 0.7, 0.4, "Dora Cooper", 973, "Proud", "Kind", "Idle", "Sly", { "Finance", "Cooking" } },
        { 0.99, 0.5, "Beth Draper", 936, "Gentle", "Stern", "Idle", "Candid", { "Service", "Finance" } },
        { 0.2, 0.9, "Cora Baker", 881, "Kind", "Proud", "Diligent", "Sly", { "Finance", "Cooking" } },
    };
    for (const auto& c : cases) {
        // Exactly two draws per case, first for the given name and then for the family name; the
        // total of 10 checked at the end proves nothing else draws.
        random->script({ c.givenDraw, c.familyDraw });
        auto maid = provider->makeHireling(tables->home, 2, 3, 18, 24);
        // Skills are picked from the seed of the name just made, after makeHireling, and take no
        // draw.
        provider->selectSkillsForMaid(tables->specialisms(), *maid, Maid::generateSeed(maid->name));
        EXPECT_EQ(maid->name, c.name);
        EXPECT_EQ(maid->birthDateInWeeks, c.weeks) << c.name;
        EXPECT_EQ(maid->trait1->name, c.trait1) << c.name;
        EXPECT_EQ(maid->trait2->name, c.trait2) << c.name;
        EXPECT_EQ(maid->workEthic1->name, c.workEthic1) << c.name;
        EXPECT_EQ(maid->workEthic2->name, c.workEthic2) << c.name;
        EXPECT_EQ(skillNamesOf(maid->skills), c.skills) << c.name;
    }
    EXPECT_EQ(random->taken(), 10) << "two draws per recruit and none for anything else";
}

TEST_F(HirelingProviderTest, NamesAreDrawnByRegionAndInclusiveLevels)
{
    struct Case {
        std::shared_ptr<RegionRow> region;
        int32_t minLevel, maxLevel;
        double givenDraw, familyDraw;
        const char* name;
    };
    const Case cases[] = {
        { tables->home, 0, 0, 0.0, 0.99, "Alice Archer" }, // a draw just below 1 wraps to the first
        { tables->home, 0, 0, 0.15, 0.3, "Beth Baker" }, // of 4 names, draws from 0.125 to 0.375 give the second
        { tables->home, 3, 0, 0.7, 0.2, "Cora Cooper" }, // a limit of 0 lifts that side only
        { tables->home, 0, 1, 0.5, 0.5, "Alice Archer" },
        { nullptr, 2, 2, 0.76, 0.0, "Emma Evans" }, // no region: every region, family from the given name's
        { tables->any, 2, 2, 0.76, 0.9, "Emma Evans" },
        { tables->any, 2, 2, 0.3, 0.9, "Dora Baker" },
    };
    for (const auto& c : cases) {
        random->script({ c.givenDraw, c.familyDraw });
        Maid maid;
        // The returned rows are the given-name row and then the family row, and the maid's name is
        // built from them.
        auto rows = provider->generateName(&maid, c.region, c.minLevel, c.maxLevel);
        EXPECT_EQ(maid.name, c.name);
        EXPECT_EQ(rows[0]->name + " " + rows[1]->family, c.name);
    }
    // Nothing left means each call took both of its scripted draws, including the call with no
    // region.
    EXPECT_EQ(random->left(), 0u);
}

TEST_F(HirelingProviderTest, AnEmptyNamePoolIsAClearErrorAndDrawsNothing)
{
    // Two draws are scripted so that a draw taken before the error would show up in taken().
    random->script({ 0.5, 0.5 });
    auto expectError = [&](const std::shared_ptr<RegionRow>& region, int32_t minLevel, int32_t maxLevel,
                           const std::string& message) {
        try {
            provider->generateName(nullptr, region, minLevel, maxLevel);
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    expectError(tables->abroad, 3, 4, "Cannot generate a name: no name of region 901 and levels 3 to 4.");
    // Limits given high to low, 3 then 2, are not swapped: they leave the pool empty, and the
    // message keeps them in the order given.
    expectError(tables->home, 3, 2, "Cannot generate a name: no name of region 900 and levels 3 to 2.");
    EXPECT_EQ(random->taken(), 0);
}

TEST_F(HirelingProviderTest, AgesRunFromTheLimitsByTheSeedAndCountTheActiveGamesWeeks)
{
    struct Case {
        int32_t seed, minAge, maxAge, weeks;
    };
    // Seed 1234 gives the same 1029 weeks as seed 34, and the limits 18 to 24 change the result
    // for the same seed (864 against 768 for seed 0).
    const Case cases[] = { { 0, 0, 0, 768 }, { 34, 0, 0, 1029 }, { 99, 0, 0, 1528 }, { 50, 18, 24, 1008 },
        { 0, 18, 24, 864 }, { 99, 18, 24, 1149 }, { 1234, 0, 0, 1029 } };
    for (const auto& c : cases) {
        Maid maid;
        EXPECT_EQ(provider->assignAge(&maid, c.seed, c.minAge, c.maxAge), c.weeks) << c.seed;
        // With no active game, the returned value and the stored birth week are the same.
        EXPECT_EQ(maid.birthDateInWeeks, c.weeks) << "no game is active";
    }
    auto game = startGame();
    // Three times four times seven days of ticks, so that the active game's week count is above
    // zero.
    for (int i = 0; i < 3 * 4 * 7 * GameDate::TICKS_PER_DAY; ++i)
        game->gameDate->advance();
    Maid maid;
    // Called with only a seed; the result is the 768 weeks of seed 0 with limits 0 and 0, plus the
    // game's weeks.
    provider->assignAge(&maid, 0);
    EXPECT_EQ(maid.birthDateInWeeks, 768 + game->gameDate->toWeeks());
    // Without this, the check above would also pass if the clock had not moved.
    EXPECT_GT(game->gameDate->toWeeks(), 0);
}

TEST_F(HirelingProviderTest, SkillCountsAndChoicesFollowTheSeed)
{
    struct Case {
        int32_t seed;
        std::vector<std::string> skills;
    };
    const Case cases[] = {
        { 49, { "Service", "Finance", "Cooking" } }, // asks for four, the pool holds three
        { 24, { "Cooking", "Service", "Finance" } },
        { 4, { "Service" } },
        { 0, { "Cooking", "Service" } },
        { 7, { "Service", "Finance" } },
    };
    for (const auto& c : cases) {
        Maid maid;
        provider->selectSkillsForMaid(tables->specialisms(), maid, c.seed);
        EXPECT_EQ(skillNamesOf(maid.skills), c.skills) << c.seed;
    }
    // When the specialism list is given as both lists, the pick is null.
    EXPECT_EQ(provider->pickSkill(tables->specialisms(), tables->specialisms(), 5), nullptr);
}

// Everything here comes from the seed of the name, so two maids of one name match, no draw is
// taken and no skills are chosen.
TEST_F(HirelingProviderTest, MakingAMaidByNameDrawsNothingAndRepeats)
{
    auto first = provider->makeHirelingByName("Beth Baker");
    auto second = provider->makeHirelingByName("Beth Baker");
    EXPECT_EQ(first->name, "Beth Baker");
    EXPECT_EQ(first->trait1, second->trait1);
    EXPECT_EQ(first->trait2, second->trait2);
    EXPECT_EQ(first->workEthic1, second->workEthic1);
    EXPECT_EQ(first->workEthic2, second->workEthic2);
    EXPECT_EQ(first->birthDateInWeeks, 799); // seed 5904: 768 + 768 × 0.04, rounded
    EXPECT_TRUE(first->skills.empty());
    EXPECT_EQ(random->taken(), 0);
}

TEST_F(HirelingProviderTest, TopUpFillsToSixteenNewestFirstAndKeepsTheSameList)
{
    // Thirty-two draws, two for each of the sixteen recruits of an empty list.
    std::vector<double> draws(32, 0.0);
    random->script(draws);
    auto recruits = provider->getRecruits(tables->agency, false, true);
    ASSERT_EQ(recruits->size(), 16u);
    // The list returned is the one stored for the agency, so removing recruits from it changes
    // what the provider holds.
    EXPECT_EQ(provider->recruitmentMap.at(tables->agency), recruits);

    EXPECT_EQ(provider->getRecruits(tables->agency, false, true), recruits) << "a full list generates nothing";
    EXPECT_EQ(random->taken(), 32);

    auto kept = std::vector(recruits->begin() + 2, recruits->end());
    recruits->erase(recruits->begin(), recruits->begin() + 2); // the hiring screen takes two out
    // Only two places are free, so only four draws are used; the recruit from 0.7 is made last and
    // goes to the front.
    random->script({ 0.4, 0.0, 0.7, 0.0 });
    // Topping up refills the same vector object rather than returning a new one.
    EXPECT_EQ(provider->getRecruits(tables->agency, false, true), recruits);
    ASSERT_EQ(recruits->size(), 16u);
    EXPECT_EQ((*recruits)[0]->name, "Dora Baker") << "the last made comes first";
    EXPECT_EQ((*recruits)[1]->name, "Cora Baker");
    EXPECT_EQ(std::vector(recruits->begin() + 2, recruits->end()), kept);
}

TEST_F(HirelingProviderTest, RefreshReplacesEveryRecruitInTheSameListAndNeitherFlagChangesNothing)
{
    // With neither flag set, nothing is generated and an empty list comes back without being
    // stored.
    auto untouched = provider->getRecruits(tables->agency);
    EXPECT_TRUE(untouched->empty());
    EXPECT_TRUE(provider->recruitmentMap.empty()) << "an empty list is not stored";

    random->script(std::vector<double>(32, 0.0));
    auto recruits = provider->getRecruits(tables->agency, false, true);
    EXPECT_NE(recruits, untouched);
    // A copy of the old pointers, to show that the refresh reuses no earlier maid.
    auto old = *recruits;
    random->script(std::vector<double>(32, 0.4));
    // Refresh empties and refills the stored vector, so the pointer stays the same; draws of 0.4
    // give Cora Cooper every time.
    EXPECT_EQ(provider->getRecruits(tables->agency, true, true), recruits);
    ASSERT_EQ(recruits->size(), 16u);
    for (const auto& maid : *recruits) {
        EXPECT_EQ(maid->name, "Cora Cooper");
        EXPECT_EQ(std::count(old.begin(), old.end(), maid), 0);
    }
    // Once stored, the list comes back even with neither flag set.
    EXPECT_EQ(provider->getRecruits(tables->agency), recruits);
    EXPECT_EQ(random->left(), 0u);
}

TEST_F(HirelingProviderTest, ANullAgencyIsRefused)
{
    try {
        provider->getRecruits(nullptr, true);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot generate recruits for a null agency.");
    }
    // The refusal happens before anything is stored.
    EXPECT_TRUE(provider->recruitmentMap.empty());
}

} // namespace
} // namespace maid::test
