/*
 * Tests the company's accounts: profit, staff, assets, weekly series, levels, winning, bankruptcy
 * and what a save keeps. The Books fixture puts round thresholds and salaries into the world
 * before the game starts, so that expected figures can be worked out by hand. The tests then write
 * straight into Company() and Hub() and read the results back. Levels, notices and the win are
 * settled in a refresh, which is rationed by time, so those tests go through the fixture's
 * Refresh.
 */
#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "company/CompanyTest.h"
#include "company/banks/Banks.h"
#include "company/books/Milestones.h"
#include "engine/scene/Time.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Books : public CompanyTest {
protected:
    void SetUp() override {
        // Entry n is what it takes to get past level n, so level 1 runs from 1000 to 3000 in
        // traffic. These have to be set before Start, which receives the world.
        world.tuning.levelTraffic = {1000, 3000, 6000, 10'000, 20'000};
        world.tuning.levelAssets = {1'000'000, 3'000'000, 6'000'000, 10'000'000, 20'000'000};
        world.company.books = {
            .constantPersonal = 10, .personalOnCity = {1, 2, 5, 7, 9}, .salaryOnWeek = 1000};
        game.Start(world);
    }

    static MyCompany::Series SeriesOf(std::initializer_list<std::int64_t> values) {
        MyCompany::Series series;
        // The first field is 1 throughout, because the charts here depend on the values alone.
        for (const std::int64_t value : values) series.push_back({1, value});
        return series;
    }

    static void SetTraffic(int passengers) {
        // Replaces the whole list, so a later call sets the traffic of this city anew instead of
        // adding to it.
        Hub().CityAt(0).saved.passangerTrafficYour = {{.count = passengers}};
    }

    /// Waits until a refresh is allowed again, and asks for one.
    void Refresh() {
        game.RunSeconds(4.1);
        Company().UpdateStat();
    }
};

TEST_F(Books, TheProfitTakesEveryCostInFullAndAWeekdayIsClearedAlone) {
    // The small costs use separate digits: 1 + 20 + 300 + 4000 + 50'000 + 600'000 = 654'321, so
    // one left out or counted twice shows in the result. The income is 900'000 plus the 100'000 of
    // weekday 3.
    Company().values = {{0, 900'000, 1, 70'000, 20, 300, 4000, 14'000, 50'000, 600'000}, {3, 100'000}};
    Company().lawyerStat = {{.valueCourt = 5, .dayOfWeek = 0}, {.valueCourt = 7, .dayOfWeek = 3}};
    EXPECT_EQ(Company().GetProfit(), 1'000'000 - 70'000 - 14'000 - 654'321);
    EXPECT_EQ(Company().GetLawyerStatSum().valueCourt, 12);

    // Clears weekday 0 in both lists and leaves weekday 3 with its 100'000 and its 7.
    Company().ResetValues(0);
    EXPECT_EQ(Company().GetProfit(), 100'000);
    EXPECT_EQ(Company().GetLawyerStatSum().valueCourt, 7);
}

TEST_F(Books, StaffGrowsWithTheCitiesServedAndTheHighestClassOnEachRoute) {
    EXPECT_EQ(Company().CalculateSalary(), 10'000);
    for (const int other : {1, 2, 3}) game.Connect(0, other, 2);
    EXPECT_EQ(Company().GetCountPersonalsOnCities(), 40);
    // The constant staff of 10 and the 40 in the cities earn 1000 each; before there were routes,
    // the 10 alone made 10'000.
    EXPECT_EQ(Company().CalculateSalary(), 50'000);

    // Another airplane, of type 0, joins the first route. The staff stays at 40, because the
    // highest class on a route decides and not the number of airplanes.
    Hub().roads.front()->saved.airplanes.push_back(TestGame::Own(0)->id);
    EXPECT_EQ(Company().GetCountPersonalsOnCities(), 40);
}

TEST_F(Books, AssetsLeaveOutLeasesAndAnOverdraftAndLoansCountTwice) {
    const Money worth = TestGame::Own(1)->obj->minCostUsed;
    TestGame::Own(2)->isLeasing = true;
    Company().myCredits = {std::make_shared<BankItem>(BankItem{.summ = 300})};
    Hub().myMoney = 1000;
    EXPECT_EQ(Company().GetAllAssets(), worth + 1000);
    Hub().myMoney = -1000;
    // The overdraft is left out, not subtracted, so only the worth of the owned airplane remains.
    // In the next figure the loan of 300 weighs twice, which takes off 600.
    EXPECT_EQ(Company().GetAllAssets(), worth);
    EXPECT_EQ(Company().GetAllAssetsWithoutCredits(), worth - 600);
}

TEST_F(Books, TheSeriesKeepFiftyTwoWeeks) {
    for (int week = 1; week <= 53; ++week) {
        // The first week already has its entry, so only later ones add a new one.
        if (week > 1) Company().AddYearStat();
        for (int day = 0; day < 2; ++day) {
            Company().SetYearStatRevenue(week);
            Company().SetYearStatTraffic(week);
        }
    }
    ASSERT_EQ(Company().yearStatRevenue.size(), 52U);
    // Revenue adds up over the two days, while traffic is overwritten. Week 1 has dropped out of
    // the 52, so the front is week 2 with 2 + 2 = 4, and the last traffic is 53, not 106.
    EXPECT_EQ(Company().yearStatRevenue.front().value, 4);
    EXPECT_EQ(Company().yearStatTraffic.back().value, 53);
}

TEST_F(Books, TheChartScalesTrafficPropsUpTheRunningWeekAndBearsUnevenSeries) {
    using Points = std::vector<MyCompany::ChartPoint>;
    const auto chart = [](auto revenue, auto fly, auto traffic) {
        Company().yearStatRevenue = revenue;
        Company().yearStatFly = fly;
        Company().yearStatTraffic = traffic;
        return Company().Chart();
    };
    // The highest traffic, 1000, is stretched to the highest other value, 5000, a factor of 5. The
    // running week would show 80 and 3 * 5 = 15, and is lifted to the 100 and 5000 of the week
    // before.
    EXPECT_EQ(chart(SeriesOf({100, 80}), SeriesOf({10, 5000}), SeriesOf({1000, 3})),
              (Points{{100, 10, 5000}, {100, 5000, 5000}}));
    // The factor is a whole number: 900 / 1000 is 0, which flattens the traffic.
    EXPECT_EQ(chart(SeriesOf({1}), SeriesOf({900}), SeriesOf({1000})), (Points{{1, 900, 0}}));
    // A highest traffic of 0 must not be divided by. Here the last week keeps its 1 although the
    // week before has 2.
    EXPECT_EQ(chart(SeriesOf({7, 2, 1}), SeriesOf({}), SeriesOf({0})), (Points{{7}, {2}, {1}}));
    // The chart is as long as the revenue, so the second week of the other two is left off. With
    // no traffic entries at all, as in the next case, there are no points.
    EXPECT_EQ(chart(SeriesOf({7}), SeriesOf({4, 8}), SeriesOf({1, 2})), (Points{{7, 4, 4}}));
    EXPECT_EQ(chart(SeriesOf({7}), SeriesOf({4}), SeriesOf({})), Points{});
}

TEST_F(Books, TheLevelBarsMeasureFromTheLastThreshold) {
    const struct {
        int level, traffic;
        Money assets;
        // A share is the way covered between two thresholds. At level 1, traffic of 2500 gives
        // (2500 - 1000) / (3000 - 1000) = 0.75. Traffic may fall below 0, as (1500 - 3000) / 3000
        // = -0.5, or exceed 1, whereas assets of 0 at level 2 give 0 and not -1.
        float trafficShare, assetsShare;
    } cases[] = {{0, 250, 500'000, 0.25f, 0.5f},
                 {1, 2500, 1'500'000, 0.75f, 0.25f},
                 {2, 1500, 0, -0.5f, 0},
                 {4, 30'000, 20'000'000, 2, 1}};
    for (const auto& row : cases) {
        const MyCompany::Standing standing = MyCompany::StandingAt(row.level, row.traffic, row.assets);
        EXPECT_FLOAT_EQ(standing.trafficShare, row.trafficShare) << row.level;
        EXPECT_FLOAT_EQ(standing.assetsShare, row.assetsShare) << row.level;
    }
}

TEST(Milestones, AreReachedAtTheirThresholds) {
    // One short of a threshold does not count, while the exact figures in the next case do. A
    // higher milestone also brings the lower ones of its kind.
    EXPECT_THAT((Milestones{.traffic = 19'999, .profit = 999'999}.Reached()), ElementsAre("traffic_5k"));
    EXPECT_THAT((Milestones{20'000, 1'000'000, 50, 1'000'000, 1'000'000'000}.Reached()),
                ElementsAre("traffic_5k", "traffic_20k", "profit_1m", "10_routes", "50_routes", "earn_1m",
                            "assets_1"));
}

TEST_F(Books, ALevelIsAnnouncedOnceAndRefreshesAreSpacedOut) {
    int refreshes = 0;
    Company().refreshed.Connect([&](const auto&) { ++refreshes; });
    MyCompany::ChangeLevel(2);
    Refresh();
    // Follows a refresh at once and is therefore dropped, which keeps the count at 1.
    Company().UpdateStat();
    EXPECT_EQ(refreshes, 1);
    // The level is still 2, so this refresh adds no notice. The step down to 1 afterwards is
    // announced like a rise.
    Refresh();
    MyCompany::ChangeLevel(1);
    Refresh();
    EXPECT_THAT(screen.notices, ElementsAre(HasSubstr("level 2"), HasSubstr("level 1")));
}

TEST_F(Books, AStoredLevelThatIsNoLevelGivesWayToTheLevelReached) {
    SetTraffic(1500);
    Hub().myMoney = 2'000'000;
    // Valid levels run from 0 to 4. Traffic of 1500 and 2'000'000 in assets both pass the first
    // threshold but not the second, so level 1 is reached, with (1500 - 1000) / 2000 = 0.25 of the
    // traffic bar.
    for (const int stored : {-1, 5, 900}) {
        PlayerSave::SetInt(Utils::GameKey("_company_lvl_last"), stored);
        EXPECT_EQ(Hub().myLevel(), 1) << stored;
        EXPECT_NO_THROW(Refresh()) << stored;
        EXPECT_FLOAT_EQ(Company().GetStanding().trafficShare, 0.25f) << stored;
    }
}

TEST_F(Books, TheWinNeedsBothBarsFullAndComesOnceInAGame) {
    int wins = 0;
    const auto reach = [&](int traffic, Money balance) {
        MyCompany::ChangeLevel(MyCompany::kTopLevel);
        SetTraffic(traffic);
        Hub().myMoney = balance;
        Refresh();
        // Returns the running total, so a 1 after the repeat means that no second win was
        // reported.
        return wins;
    };
    Company().won.Connect([&] { ++wins; });
    EXPECT_EQ(reach(19'999, 20'000'000), 0);
    EXPECT_EQ(reach(20'000, 19'999'000), 0);
    EXPECT_EQ(reach(20'000, 20'000'000), 1);
    EXPECT_EQ(reach(20'000, 20'000'000), 1);

    game.SaveAndReload();
    // Connected again for the reloaded company. The total staying at 1 then shows that the save
    // remembers the win.
    Company().won.Connect([&] { ++wins; });
    EXPECT_EQ(reach(20'000, 20'000'000), 1);
}

TEST_F(Books, BankruptcyBeginsBelowTheLimitAndIsReportedOnce) {
    int losses = 0;
    Company().lost.Connect([&] { ++losses; });
    // Exactly at the limit the company survives a whole day; the single unit spent afterwards is
    // what ruins it.
    Hub().myMoney = -5'000'000;
    game.RunHours(kHoursPerDay);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(Company().previewMoney, -5'000'000);

    Hub().Spend(1);
    ASSERT_TRUE(game.RunUntil([] { return Company().loseGame; }));
    EXPECT_EQ(engine::Time::Scale(), 0);

    // A further loss after the end is neither reported nor recorded: previewMoney keeps the
    // -5'000'001 of the bankruptcy, not -5'000'002.
    Hub().Spend(1);
    Company().CalculateLose();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Company().previewMoney, -5'000'001);
}

TEST_F(Books, SurviveASave) {
    // The marked values differ from one another, so a field lost or stored in another's place
    // changes the comparison. The preview balance is too large for 32 bits.
    Company().GetDayValues(5).repair = 11;
    Company().GetLawyerStat(5).valueHoutel = 12;
    Company().myCredits = {std::make_shared<BankItem>(BankItem{"m_800", 0, 13, 5, 2, 14})};
    Company().previewMoney = 5'000'000'015;
    Company().SetYearStatRevenue(16);
    Company().SetYearStatFly(17);
    Company().SetYearStatTraffic(18);
    const auto everything = [] {
        // Looked up on each call, because the second call comes after the reload and must read the
        // restored books.
        const MyCompany& books = Company();
        return std::array{engine::ToJson(books.values),          engine::ToJson(books.lawyerStat),
                          engine::ToJson(books.myCredits),       engine::ToJson(books.previewMoney),
                          engine::ToJson(books.yearStatRevenue), engine::ToJson(books.yearStatFly),
                          engine::ToJson(books.yearStatTraffic), engine::ToJson(Banks::instance->items)};
    };
    const auto before = everything();
    game.SaveAndReload();
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace airline
