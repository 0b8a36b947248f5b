#include <gmock/gmock.h>

#include "engine/math/Checked.h"
#include "engine/threads/WorldLock.h"
#include "sim/GameController.h"
#include "sim/Units.h"
#include "sim/world/WorldData.h"
#include "support/game/ScriptedPlayer.h"

namespace airline {
namespace {

using Style = ScriptedPlayer::Style;

/// Long enough for the company to have grown beyond the lesson's route, short of the first level.
constexpr int kWeeksToCompare = 6;
constexpr int kClasses = 5;
/// The pools are full when a game begins, and their first weeks would flatter any route.
constexpr int kWeeksToSettle = 2;
constexpr int kWeeksToJudge = 4;

/// The parameter is the seed.
class Balance : public testing::TestWithParam<std::uint32_t> {
protected:
    /// What the second week adds to the balance, salaries paid. The first has the purchase in it, and the
    /// third the award of a challenge.
    static Money LessonEarnings(float fares) {
        ScriptedPlayer player({.seed = GetParam(), .style = Style::Idle, .fares = fares});
        player.FollowLesson();
        const Money before = player.PlayWeek().money;
        return player.PlayWeek().money - before;
    }

    static int WeeksToLevel(int level, bool isRelaxing) {
        ScriptedPlayer player({.seed = GetParam(), .isRelaxing = isRelaxing});
        player.FollowLesson();
        return player.Play(40, level);
    }
};

class WholeGame : public Balance {};

TEST_P(Balance, TheLessonsRoutePaysAtTheDefaultFareAndLessAtTwiceThat) {
    const Money usual = LessonEarnings(1);
    EXPECT_GT(usual, 0);
    EXPECT_LT(LessonEarnings(2), usual);
}

TEST_P(Balance, SensiblePlayAtTwiceEveryFareEndsPoorer) {
    const auto worth = [](float fares) {
        ScriptedPlayer player({.seed = GetParam(), .fares = fares});
        player.FollowLesson();
        player.Play(kWeeksToCompare);
        return player.Weeks().back().money + player.Weeks().back().assets;
    };
    EXPECT_LT(worth(2), worth(1));
}

TEST_P(Balance, LevelOneTakesFourToTwelveWeeksAndRelaxingModeHalfAsLong) {
    const int normal = WeeksToLevel(1, false);
    EXPECT_GE(normal, 4);
    EXPECT_LE(normal, 12);
    EXPECT_LE(WeeksToLevel(1, true) * 2, normal);
}

TEST_P(Balance, DoingNothingOnlyCostsMoney) {
    ScriptedPlayer player({.seed = GetParam(), .style = Style::Idle});
    player.Play(3);
    EXPECT_LT(player.Weeks().back().money, player.Weeks().front().money);
    EXPECT_EQ(player.Weeks().back().level, 0);
}

TEST_P(Balance, RecklessLeasingAndBorrowingEndsInBankruptcy) {
    ScriptedPlayer player({.seed = GetParam(), .style = Style::Reckless});
    player.Play(30);
    EXPECT_TRUE(player.HasLost());
}

TEST_P(Balance, ALeasedAirplaneOfEveryClassClearsItsRateOnTheRoutesThatSuitIt) {
    for (int airplaneClass = 0; airplaneClass < kClasses; ++airplaneClass) {
        ScriptedPlayer player({.seed = GetParam(), .style = Style::Idle});
        std::vector<const AirplanePlorvant*> types;
        {
            const engine::WorldLock hold;
            // The lowest level at which a new one may be leased.
            Hub().myLevel(airplaneClass);
            for (const AirplanePlorvant& type : Hub().airplanes) {
                if (type.classFlight == airplaneClass) types.push_back(&type);
            }
        }
        for (const AirplanePlorvant* type : types) {
            const AirplanePtr airplane = player.LeaseNew(*type);
            ASSERT_TRUE(airplane) << type->nameAirplane;
            EXPECT_TRUE(player.FlyBest(airplane)) << type->nameAirplane;
        }
        player.Play(kWeeksToSettle + kWeeksToJudge);
        Money profit = 0;
        for (std::size_t week = kWeeksToSettle; week < player.Weeks().size(); ++week)
            profit += player.Weeks()[week].profit.at(airplaneClass);
        EXPECT_GT(profit, 0) << "class " << airplaneClass;
    }
}

TEST(Catalogue, AYearOfLeasingCostsLessThanTheAirplaneButMoreThanABoughtOneLosesOfItsWorth) {
    constexpr int kWeeksPerYear = 52;
    // The market may ask up to a tenth less than the book rate.
    constexpr double kLowestRate = 0.9;
    for (const AirplanePlorvant& type : WorldData::Shipped().airplanes) {
        const auto rate = static_cast<double>(type.CalculateLeasing(type.yearMax));
        const double wear = type.speedDownPrice * kDaysPerWeek * kHoursPerDay;
        EXPECT_LT(rate * kWeeksPerYear, static_cast<double>(type.cost)) << type.nameAirplane;
        EXPECT_GT(kLowestRate * rate, wear) << type.nameAirplane << ", flying all week";
    }
}

TEST_P(WholeGame, SensiblePlayWinsInSixtyToTwoHundredWeeksWithEveryClassPaying) {
    ScriptedPlayer player({.seed = GetParam()});
    player.FollowLesson();
    EXPECT_GE(player.Play(200), 60);
    EXPECT_TRUE(player.HasWon());
    for (std::size_t airplaneClass = 0; airplaneClass < player.Weeks().back().profit.size();
         ++airplaneClass) {
        Money profit = 0;
        for (const ScriptedPlayer::Week& week : player.Weeks()) profit += week.profit.at(airplaneClass);
        EXPECT_GT(profit, 0) << "class " << airplaneClass;
    }
    EXPECT_THAT(player.Errors(), testing::IsEmpty());
}

TEST_P(WholeGame, DISABLED_RelaxingModeIsWonBeforeANormalGameCanBe) {
    ScriptedPlayer player({.seed = GetParam(), .isRelaxing = true});
    player.FollowLesson();
    player.Play(59);
    EXPECT_TRUE(player.HasWon());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Balance, testing::Values(1, 2, 3), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(1), testing::PrintToStringParamName());
// A whole game takes minutes, so these are for whoever changes the world's figures.
INSTANTIATE_TEST_SUITE_P(DISABLED_MoreSeeds, WholeGame, testing::Values(2, 3),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace airline
