/*
 * Checks how the company's goals gain progress while routes are flown, how they pay out and what
 * resets them. SetUp puts three goals into the world before the game starts, because the game
 * reads them from there. The tests then connect cities, let game hours pass and read the goals of
 * the running company.
 */
#include "company/CompanyTest.h"

namespace airline {
namespace {

class Challenges : public CompanyTest {
protected:
    // Indexes into the goals, in the order in which SetUp lists them.
    enum { kRoute, kContinent, kLonelyContinent };

    void SetUp() override {
        for (CityData& city : world.cities) city.nameIcon = city.id < 4 ? "europe" : "asia";
        // Must follow the loop, which would overwrite it. The last city is then alone on its
        // continent, with no partner to be joined to.
        world.cities.back().nameIcon = "africa";
        using enum ChalengeData::Type;
        world.company.challenges = {
            {.id = 7,
             .label = "m_820",
             .type = Route,
             .city1 = 0,
             .city2 = 1,
             .valueToFinish = 10,
             .sumAward = 7'000'000},
            {.id = 8, .type = AllContinent, .nameToCompare = "europe", .valueToFinish = 1000},
            {.id = 9, .type = AllContinent, .nameToCompare = "africa", .valueToFinish = 1}};
        game.Start(world);
    }

    static Chalenges::Chalenge& Goal(int index) { return Company().chalenges->chalenges.at(index); }
};

TEST_F(Challenges, AContinentCountsChainsOfRoutesButAPairNeedsItsOwn) {
    game.Connect(0, 2);
    game.Connect(2, 1);
    game.RunHours(2);
    // The chain 0-2-1 joins three of the six pairs among cities 0 to 3, hence 0.5.
    EXPECT_EQ(Goal(kContinent).valueForRunTime, 0.5f);
    for (const int goal : {kRoute, kContinent, kLonelyContinent})
        EXPECT_EQ(Goal(goal).saved.value, 0) << goal;
    EXPECT_EQ(Goal(kLonelyContinent).valueForRunTime, 0);

    game.Connect(3, 1);
    game.RunHours(2);
    EXPECT_GE(Goal(kContinent).saved.value, 2);
}

TEST_F(Challenges, AGoalHeldThroughASaveIsPaidOnce) {
    game.Connect(0, 1);
    game.RunHours(6);
    game.SaveAndReload();
    EXPECT_GE(Goal(kRoute).saved.value, 6);
    EXPECT_FALSE(Goal(kRoute).saved.isFinish);

    game.RunHours(4.5f);
    game.SaveAndReload();
    game.RunHours(11);
    // The goal of 10 hours is passed at 10.5, before the second reload. Another 11 hours would pay
    // again if the finished state were lost. The margin allows for other income, but not for a
    // second award.
    EXPECT_NEAR(Company().Get_Revenue(), 7'000'000, 1'000'000);
    EXPECT_THAT(screen.notices, testing::Contains(testing::HasSubstr("7,000,000.00$")).Times(1));
}

TEST_F(Challenges, ABreakLosesTheProgress) {
    Goal(kRoute).valueToFinish = 1000;
    const AirplanePtr airplane = game.Connect(0, 1);
    game.RunHours(6);
    ASSERT_GE(Goal(kRoute).saved.value, 6);
    game.Withdraw(airplane);
    EXPECT_EQ(Goal(kRoute).saved.value, 0);
}

}  // namespace
}  // namespace airline
