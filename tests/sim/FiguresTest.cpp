/*
 * Checks the game's formulas against figures worked out by hand. The first tests call the airplane
 * type, the airplane's records, the random generator, the rating and the price functions directly,
 * with no world behind them. The later ones start a small world through SimTest, because ticket
 * prices, the company level and a city's fees depend on cities, airplanes and saved values
 * together. Many expected values are exact, so a change in rounding or in the order of float
 * operations can break them.
 */
#include "SimTest.h"
#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

using testing::ElementsAre;

// The year 2022 is the reference, at which a type has its base figures. The price moves by 30
// percent over the span from yearMin to 2022: built in 2011 with yearMin 2000, it is 1'000'000 x
// (1 - 0.3 x 11 / 22) = 850'000. An airplane built after 2022 goes the other way, dearer to buy
// and cheaper to run.
TEST(AirplaneType, AgeLowersThePriceAndRaisesTheCosts) {
    struct Row {
        int yearMin, year;
        Money price, costFly, service, repair, leasing;
    };
    // The last row has yearMin at 2022, which leaves a span of zero years. Its base figures must
    // come back unchanged, however old the airplane is.
    for (const Row& row : {Row{2000, 2022, 1'000'000, 1000, 2000, 10'000, 1000},
                           Row{2000, 2011, 850'000, 1025, 2500, 12'500, 1135},
                           Row{2000, 2000, 700'000, 1050, 3000, 15'000, 1270},
                           Row{2015, 2015, 700'000, 1070, 2600, 11'500, 1150},
                           Row{2020, 2020, 700'000, 1020, 2200, 10'500, 1050},
                           Row{2020, 2024, 1'300'000, 980, 1800, 9500, 950},
                           Row{2022, 1990, 1'000'000, 1000, 2000, 10'000, 1000}}) {
        SCOPED_TRACE(fmt::format("built in {}, type from {}", row.year, row.yearMin));
        // The base service cost of 2000 is costToService x lengthFlightReal, 0.5 x 4000.
        const AirplanePlorvant type{.yearMin = row.yearMin,
                                    .lengthFlightReal = 4000,
                                    .cost = 1'000'000,
                                    .costFly = 1000,
                                    .costToService = 0.5f,
                                    .maxCostRepaire = 10'000,
                                    .leasing = {.costInWeek = 1000}};
        EXPECT_THAT((std::array{type.CalculatePrice(row.year), type.CalculateCostFly(row.year),
                                type.CalculateServiceCost(row.year), type.CalculatePriceRepaire(row.year),
                                type.CalculateLeasing(row.year)}),
                    ElementsAre(row.price, row.costFly, row.service, row.repair, row.leasing));
    }
    // All values are shares of 72, from 0.3 for 1981 up to the whole for 2022, and 2023 drops back
    // to 0.7. The neighbouring years 1981 and 1982, or 2011 and 2012, pin where one step ends and
    // the next begins. The comparison is exact, so 21.599998 carries the float rounding.
    for (const auto& [year, months] : std::map<int, float>{{1981, 21.599998f},
                                                           {1982, 28.8f},
                                                           {2001, 36},
                                                           {2011, 43.2f},
                                                           {2012, 50.4f},
                                                           {2022, 72},
                                                           {2023, 50.4f}}) {
        EXPECT_EQ(AirplanePlorvant::CalculateTimeRepaire(year), months) << year;
    }
}

TEST(AirplaneRecord, KeepsThreeRoutesAndThirtyWeeks) {
    Airplane airplane;
    // One round more than the limit, so that the trimming of the oldest entry is seen.
    for (int week = 1; week <= 31; ++week) {
        airplane.tempValues.SetYearStat(week);
        airplane.tempValues.AddYearStat();
        airplane.AddHistory(week, 0, 0, 0, 0, "");
    }
    EXPECT_EQ(airplane.tempValues.yearStat.size(), 30U);
    // AddYearStat opens a new entry of 0 for the coming week. The thirty kept are therefore weeks
    // 3 to 31 and the open one.
    EXPECT_EQ(airplane.tempValues.yearStat.front(), 3);
    EXPECT_EQ(airplane.tempValues.yearStat.back(), 0);
    EXPECT_EQ(airplane.history.size(), 3U);
    // The three latest routes are 29, 30 and 31, with the oldest in front.
    EXPECT_EQ(airplane.history.front().city1, 29);
}

TEST(Xorshift, DrawsFromTheStateBeforeItsStep) {
    // From 1 the generator goes to 270369, 67634689 and 2647435461.
    Xorshift random(1);
    // An integer draw scales the 32-bit state to the range: 270369 x 2^30 / 2^32 is a quarter of
    // it. The seed itself is not drawn from, since the first draw already uses its successor.
    EXPECT_EQ(random.NextInt(0, 1 << 30), 270369 / 4);
    // A float takes the upper 23 bits of the state, which gives a value from 0 up to but not
    // including 1.
    EXPECT_EQ(random.NextFloat(), static_cast<float>(67634689 >> 9) / (1 << 23));
    // 2647435461 / 2^32 is about 0.616, so the draw is 10 + 61 = 71. The upper bound is exclusive.
    EXPECT_EQ(random.NextInt(10, 110), 71);
}

TEST(Rating, IsTheAverageOfAllScores) {
    RaitingPassangers rating;
    // With no scores yet the rating shows full marks, so nothing may divide by the number of
    // scores.
    EXPECT_EQ(rating.Text(), "5.00 / 5");
    EXPECT_EQ(rating.GetPercent(), 0);
    for (const int score : {5, 3, 1}) rating.SetRaiting(score);
    EXPECT_EQ(rating.Text(), "3.00 / 5");
    // The percentage is what is missing to five stars: (5 - 3) / 5 = 40 percent.
    EXPECT_EQ(rating.GetPercent(), 40);
}

TEST(Pricing, MediansAndTheCostOfASeat) {
    // The values come unsorted. An even count gives the mean of the middle two, (20 + 30) / 2 =
    // 25, and an empty list gives 0.
    for (auto [values, median] : std::vector<std::pair<std::vector<std::int64_t>, int>>{
             {{41, 10, 30, 20}, 25}, {{31, 10, 20}, 20}, {{}, 0}}) {
        EXPECT_EQ(GameController::GetMedian(values), median);
    }
    const auto price = GameController::GetPrice(2, 1000, 100, 33, 500, 2, 300);
    EXPECT_EQ(price.total, 3000);
    // The total is shared among the seats expected to be filled: 100 less 33 percent leaves 67.
    EXPECT_FLOAT_EQ(price.perSeat, 3000.0f / 67);
}

TEST_F(SimTest, TicketsFollowTheCompetitorsAndTheDestination) {
    // The lower airport admits class 0 alone, so the airplane's own type is the whole market.
    world.cities[1].level = 0;
    // Makes city 0 a favourite of city 1, so that the two directions of one route are priced by
    // different rules.
    world.cities[1].passangerRndGenerateFavoriteRoad = {{0, 40}};
    world.airplanes[0].costToService = 0;
    game.Start(world);
    const AirplanePtr airplane = ConnectClosed(0, 1);
    const Airplane::Ticket plain = airplane->tempValues.tickets.at(0);
    const Airplane::Ticket favourite = airplane->tempValues.tickets.at(1);
    const auto seats = static_cast<float>(airplane->obj->passangersSeat);
    // The minimum fare earns the minimum profit with 67 percent of the seats sold, and the usual
    // fare is 1.596 times that. A favourite destination reckons with 92 percent sold and a factor
    // of 1.2.
    EXPECT_NEAR(plain.minimum, plain.minimumProfit / (seats * 0.67f), 0.01);
    EXPECT_NEAR(plain.average, plain.minimum * 1.596f, 0.01);
    EXPECT_NEAR(favourite.minimum, favourite.minimumProfit / (seats * 0.92f), 0.01);
    EXPECT_NEAR(favourite.average, favourite.minimum * 1.2f, 0.01);
    // The two airports are priced by their levels, and the gap is four steps of 440 plus 0.4 for
    // each seat.
    EXPECT_NEAR(plain.minimumProfit - favourite.minimumProfit, 4 * (440 + 0.4f * seats), 0.01);

    Hub().IncreasePrice(At(1).airportCode, At(0).airportCode, 50);
    EXPECT_FLOAT_EQ(airplane->tempValues.tickets.at(0).average, plain.average * 1.5f);
    // A recalculation starts from the costs again, so the 50 percent increase is gone, and it
    // replaces the two tickets instead of adding to them.
    Hub().RecalulatePrice();
    EXPECT_EQ(airplane->tempValues.tickets.size(), 2U);
    EXPECT_EQ(airplane->tempValues.tickets.at(0).average, plain.average);
}

TEST_F(SimTest, TheLevelIsTheLowerOfTwoAndChangesAfterAWait) {
    // A threshold belongs to the level it opens: 1000 passengers already count for level 1, and
    // 999 do not.
    world.tuning.levelTraffic = {1000, 5000, 20000};
    world.tuning.levelAssets = {1'000'000, 5'000'000, 20'000'000};
    StartDeserted();
    // Every row is judged against this last announced level of 1. Asking for the level must not
    // change it, or the second row would no longer give 1 after the first gave 0.
    PlayerSave::SetInt(Utils::GameKey("_company_lvl_last"), 1);
    struct Row {
        int traffic;
        Money assets;
        float hoursSinceAnnounced;
        int level;
    };
    // A fall takes effect after 140 hours and a rise after 20, so 139 and 19 still give the old
    // level. The last row has traffic in plenty but assets one short of the first threshold, and
    // the lower of the two decides.
    for (const Row& row :
         {Row{999, 30'000'000, 140, 0}, Row{999, 30'000'000, 139, 1}, Row{1000, 30'000'000, 200, 1},
          Row{6000, 30'000'000, 19, 1}, Row{6000, 30'000'000, 20, 2}, Row{90000, 30'000'000, 200, 2},
          Row{90000, 999'999, 200, 0}}) {
        At(0).saved.passangerTrafficYour = {{0, row.traffic}};
        Hub().myMoney = row.assets;
        Clock().timerUpdateLevel = row.hoursSinceAnnounced;
        EXPECT_EQ(Hub().myLevel(), row.level) << row.traffic << " after " << row.hoursSinceAnnounced;
    }
}

TEST_F(SimTest, ImprovementsSetFeesAndIntervalAtTheLoad) {
    world.cities[0] = {.cityName = "A", .level = 5, .maxPassangers = 10, .timerToNextDeparture = 2};
    world.cities[1] = {.id = 1, .cityName = "B", .maxPassangers = 10, .timerToNextDeparture = 2};
    game.Start(world);
    At(0).saved.currentInvestment = At(1).saved.currentInvestment = 5;
    At(0).saved.currentDeparture = 2;
    At(1).saved.currentDeparture = 4;
    At(1).saved.departureTime = 0.25f;
    // The improvement counts above are written straight into the saved state, and the load is what
    // turns them into fees and an interval.
    game.SaveAndReload();
    const auto figures = [](const City& city) {
        return std::array{city.costEnter, city.costExit, city.costService, city.saved.departureTime};
    };
    // Level 5 has a service fee of 6 x 440 = 2640 where level 0 has 440. Two departure
    // improvements bring the interval from 2 down to 1.5.
    EXPECT_THAT(figures(At(0)),
                testing::Pointwise(testing::FloatNear(1e-5f), std::array{2.1f, 0.9f, 2640.0f, 1.5f}));
    // The saved interval of 0.25 is shorter than the one in the city data and must be kept by the
    // load.
    EXPECT_THAT(figures(At(1)), ElementsAre(0.1f, 0.1f, 440, 0.25f));
    EXPECT_EQ(At(0).maxDefaultTerminal, 5500);
    EXPECT_EQ(At(0).improveCostInvestment[0], 30000);
}

}  // namespace
}  // namespace airline
