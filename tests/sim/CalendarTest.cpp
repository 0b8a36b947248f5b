/*
 * Drives the simulated clock day by day and checks what the turn of a day or week does to dates,
 * money, grants, weather, hotel bills and the passenger pools. Most tests start a deserted world,
 * where little else moves the money, so a change in the balance or the books can be put down to
 * the one thing under test. Days are turned by force and hours are run for real only where time
 * itself matters. The fixture works on the global clock, company and cities, which it reaches
 * through SimTest.
 */
#include "SimTest.h"
#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "engine/threads/WorldLock.h"
#include "sim/passengers/RaitingPassangers.h"
#include "sim/passengers/TimerPassangesThread.h"

namespace airline {
namespace {

class CalendarTest : public SimTest {
protected:
    // Puts the clock at the end of the day before each frame, so one frame turns one day. The
    // hours in between are skipped: timers advance by a single frame per day, and a test that
    // needs real hours has to call RunHours as well.
    void TurnDays(int days) {
        for (int day = 0; day < days; ++day) {
            Clock().dayTimer = kHoursPerDay;
            game.RunFrames(1);
        }
    }

    // Counts taken slots and not the length of the list, because the list also holds free slots.
    static int Waiting(const City& city) {
        return static_cast<int>(
            std::ranges::count_if(city.saved.passangers, std::not_fn(&Passanger::IsFree)));
    }
};

TEST_F(CalendarTest, SpeedSetsThePassengerTicks) {
    StartDeserted();
    // The ticks do not simply follow the speed: 1.8 gives 1.8 times the ticks of speed 1 (about
    // 166.7, cut to 166), but 2 gives 222, fewer than 1.8 does.
    for (const auto& [speed, ticks] : std::map<float, int>{{0, 0}, {1, 166}, {1.8f, 300}, {2, 222}}) {
        Clock().speed = speed;
        game.RunFrames(1);
        EXPECT_EQ(Clock().deltaPassanger, ticks) << speed;
    }
}

TEST_F(CalendarTest, MonthsAndYearsTurnApart) {
    StartDeserted();
    // The month ends after day 30 while the year is counted by its own days. The first turn
    // therefore shows 1 January still in 2023, with dayOfYear at 365, and only the second turn
    // brings 2024 and day 1.
    Clock().month = 12;
    Clock().dayOfMonth = 30;
    Clock().dayOfYear = 364;
    TurnDays(1);
    EXPECT_EQ(Clock().text, " 1 January, Tuesday");
    EXPECT_EQ(Clock().year, 2023);
    // The setting changes the text from day first to month first at the next turn of the day.
    PlayerSave::SetInt(setting::kDateOrder, 1);
    TurnDays(1);
    EXPECT_EQ(Clock().text, "January 2, Wednesday");
    EXPECT_EQ(Clock().year, 2024);
    EXPECT_EQ(Clock().dayOfYear, 1);
}

TEST_F(CalendarTest, AWeekCostsOneSalaryAndOneLeasingRate) {
    StartDeserted();
    const AirplanePtr leased = TestGame::Own(0);
    leased->isLeasing = true;
    leased->cost = 5000;
    const Money before = Hub().myMoney;
    // Six turns must cost nothing. The seventh takes the salary of 10'000 and the leasing rate of
    // 5000 together, and the rate is also booked under leasing.
    TurnDays(6);
    EXPECT_EQ(Hub().myMoney, before);
    TurnDays(1);
    EXPECT_EQ(Hub().myMoney, before - 10'000 - 5000);
    EXPECT_EQ(Company().Get_Leasing(), 5000);
}

// The calendar comes first in a frame, so the rest of that frame books into the new day.
TEST_F(CalendarTest, WhatIsBookedInTheFrameOfANewDayStaysInTheBooks) {
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    // Makes the airplane due at once, so that it departs in the very frame that turns the day.
    At(0).isCanDeparture = true;
    At(0).saved.tempTimerToNextDeparture = 0;
    const Money before = Hub().myMoney;
    TurnDays(1);
    ASSERT_TRUE(airplane->IsAirborne());
    const Money parking = before - Hub().myMoney;
    EXPECT_GT(parking, 0);
    // Parking is booked as negative revenue. If the day's books were opened after the departure,
    // this entry would be lost and the revenue would be 0.
    EXPECT_EQ(Company().Get_Revenue(), -parking);
}

TEST_F(CalendarTest, ALeasedAirplaneThatChangesItsRouteStillPaysEverySeventhDay) {
    StartDeserted();
    const AirplanePtr leased = ConnectClosed(0, 1);
    leased->isLeasing = true;
    leased->cost = 5000;
    TurnDays(3);
    // The days towards the next rate must survive both the loss of the route and the new one: 3
    // days on the first route, 2 without any, then 1 and 1 on the second make 7.
    At(0).TakeOffAirplaneFromRoute(*leased);
    TurnDays(2);
    {
        // The route is made under the world lock, and the block gives the lock back before
        // TurnDays runs the next frame.
        const engine::WorldLock hold;
        GameController::PutOnRoad(
            leased, Hub().CreateRoad(At(0), At(2), std::array{At(0).Position(), At(2).Position()}), At(0));
    }
    TurnDays(1);
    EXPECT_EQ(Company().Get_Leasing(), 0);
    TurnDays(1);
    EXPECT_EQ(Company().Get_Leasing(), 5000);
}

TEST_F(CalendarTest, GrantsArePaidOnceEachAndOneAWeekFromTheFourthWeekOn) {
    // With a figure of 25 the grants at 10 and 20 are within reach and the one at 500 is not. Its
    // 7 is never paid, and it does not hold up the grant listed after it.
    world.cities[0].grants = {{10, 1000}, {500, 7}, {20, 2000}};
    StartDeserted();
    std::vector<Money> paid;
    for (int week = 0; week < 6; ++week) {
        TurnDays(6);
        // Set just before the seventh day turns, so that each weekly reckoning finds the same
        // traffic.
        At(0).saved.passangerTrafficCommon = {{6, 125}};
        At(0).saved.passangerTrafficYour = {{6, 25}};
        TurnDays(1);
        paid.push_back(Company().GetDayValues().revenueValue);
    }
    // Four weekly figures are needed first, hence three empty weeks. The fourth week pays 1000,
    // the fifth 2000, and the sixth has nothing left to pay. The list of figures stays at four
    // entries.
    EXPECT_THAT(paid, testing::ElementsAre(0, 0, 0, 1000, 2000, 0));
    EXPECT_THAT(At(0).saved.grantsStat, testing::ElementsAre(25, 25, 25, 25));
}

TEST_F(CalendarTest, ANewDayRestoresFavouritesRollsWeatherAndBillsTheHotelAgain) {
    world.cities[0].passangerRndGenerateFavoriteRoad = {{1, 32}};
    // Snow is certain by chance in both cities, but city 1 has 1 to 5 degrees all year, so only
    // the frost in city 0 lets it fall.
    world.cities[0].chanceOfTheWind = world.cities[0].chanceOfTheSnow = world.cities[1].chanceOfTheSnow = 100;
    world.cities[0].temperatureOfYear.assign(12, {-5, -1});
    world.cities[1].temperatureOfYear.assign(12, {1, 5});
    StartDeserted();
    City& city = At(0);
    city.saved.passangerRndGenerateFavoriteRoad[0].value = 3;
    city.saved.terminal = {{.t = -150'000, .p = {2}}, {.t = 200'000}};
    game.RunHours(1);
    // Two passengers are in the terminal, yet one night is billed. The second bill comes only
    // after the day has turned.
    EXPECT_EQ(Company().GetLawyerStatSum().valueHoutel, city.costHotel);

    TurnDays(1);
    game.RunHours(1);
    EXPECT_EQ(Company().GetLawyerStatSum().valueHoutel, 2 * city.costHotel);
    EXPECT_TRUE(city.saved.terminal[1].IsFree()) << "a passenger with no way on goes home";
    // One day closes half of the gap to the value in the city data: 3 + (32 - 3) / 2 = 17.5.
    EXPECT_EQ(city.saved.passangerRndGenerateFavoriteRoad[0].value, 17.5f);
    EXPECT_TRUE(city.saved.isWind && city.saved.isSnow);
    EXPECT_FALSE(At(1).saved.isSnow);
    // Relaxing mode clears wind and snow at the next day even though their chance is still 100.
    Hub().isRelaxingMode = true;
    TurnDays(1);
    EXPECT_FALSE(city.saved.isWind || city.saved.isSnow);
}

TEST_F(CalendarTest, WeightSeasonAndRatingLimitTheRefill) {
    world.cities[0].passangerRndGenerateFavoriteRoad = {{1, 10}};
    world.cities[0].otherCityChance = 0;
    game.Start(world);
    struct Row {
        float weight;
        int season, stars;
        bool isRelaxing;
        int refilled;
    };
    City& city = At(0);
    // The refill is 200 x weight / 10 x (100 - season) / 100 x stars / 5. For weight 10, season 20
    // and 3 stars that is 200 x 0.8 x 0.6 = 96. Relaxing mode ignores season and stars and fills
    // all 200.
    for (const Row& row : {Row{10, 0, 5, false, 200}, Row{5, 0, 5, false, 100}, Row{10, 20, 5, false, 160},
                           Row{10, 20, 3, false, 96}, Row{10, 0, 0, false, 0}, Row{10, 20, 0, true, 200}}) {
        city.saved.passangerTrafficCommon.clear();
        const int waiting = Waiting(city);
        city.passCountGenerate = row.weight;
        city.trafficOfYear.fill(row.season);
        // One score of that many stars, so the average equals the row's stars.
        RaitingPassangers::instance->raiting = {1, row.stars};
        Hub().isRelaxingMode = row.isRelaxing;
        // Ages the pool until everyone gives up, and must come before the refill: only then do the
        // slots come free, so that the count afterwards is the refill alone.
        city.CalcTimerPassangers(100'000);
        city.RndPassangerAsync();
        EXPECT_EQ(Waiting(city), row.refilled);
        EXPECT_EQ(city.GetStatPassangerTrafficCommon(), waiting)
            << "those who gave up flew with other airlines";
    }
}

TEST_F(CalendarTest, PassengersAgeWithTheClockAndNotDuringAPause) {
    StartDeserted();
    game.RunHours(1);
    Passanger& passenger = At(3).saved.passangers.emplace_back(Passanger{.t = 90'000, .p = {1}});
    game.RunHours(2);
    // Two hours at normal speed take 20'000 off, which is 10'000 an hour.
    EXPECT_NEAR(passenger.t, 70'000, 500);
    TimerPassangesThread::instance->isPause = true;
    game.RunHours(2);
    TimerPassangesThread::instance->isPause = false;
    // If the paused hours were made up afterwards, the two frames would take off another 20'000,
    // far outside the tolerance of 1000.
    game.RunFrames(2);
    EXPECT_NEAR(passenger.t, 70'000, 1000);
}

}  // namespace
}  // namespace airline
