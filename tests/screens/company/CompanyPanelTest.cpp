/*
 * Tests the company report together with what grows out of it: the chart and its hints, the
 * challenges, the win, the debt warning and bankruptcy. Figures are written straight into the
 * books and the hub, and the report picks them up when it opens or at its next refresh. Refresh
 * therefore lets enough game time pass before a test looks again, and a paused game holds the
 * report back.
 */
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "screens/company/ChalengeItemUI.h"
#include "screens/company/ChalengesPanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/company/EndingPanels.h"
#include "sim/transit/ThreadPath.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class CompanyPanelTest : public GameScreenTest {
protected:
    static CompanyPanel& Report() { return *CompanyPanel::instance; }
    static EndingPanels& Endings() { return *EndingPanels::instance; }
    static MyCompany& Books() { return *MyCompany::instance; }

    // The airplane goes straight into the fleet without being bought, so the balance stays as the
    // test set it. Its profit is entered under day 0, from which the report takes the week's sum.
    static void AddAirplane(int typeId, Money weeklyProfit, bool isLeasing = false) {
        Airplane& airplane = *Hub().myAirplanes.emplace_back(std::make_shared<Airplane>());
        airplane.obj = Hub().GetAirplaneObj(typeId);
        airplane.isLeasing = isLeasing;
        airplane.tempValues.GetDayStat(0).profit = weeklyProfit;
    }

    static void BookAYear() {
        for (int week = 0; week < MyCompany::kWeeksKept; ++week) {
            // Four weeks make a month: week 24 gives 24 / 4 + 1 = 7, July, and week 28 gives
            // August. After 48 weeks the months start over at 1.
            const int month = (week / 4) % 12 + 1;
            Books().yearStatRevenue.push_back({month, 1'500'000 + 120'000 * week + 150'000 * (week % 3)});
            Books().yearStatFly.push_back({month, 900'000 + 45'000 * week});
            Books().yearStatTraffic.push_back({month, 10'000 + 2'300 * week});
        }
    }

    void Refresh() {
        game.RunSeconds(4.1);
        GameUI::UpdateMyMoney();
    }
};

TEST_F(CompanyPanelTest, ReportsEachFigureOnItsOwnLine) {
    Hub().myMoney = 48'216'930;
    // The costs add up to 5,814,250, and 7,846,520 less that is the profit of 2,032,270 expected
    // below.
    Books().GetDayValues() = {.revenueValue = 7'846'520,
                              .flyingValue = 3'184'250,
                              .personalsValue = 700'000,
                              .investment = 900'000,
                              .buyAirplane = 0,
                              .leasing = 468'000,
                              .credit = 210'000,
                              .lawyer = 42'000,
                              .repair = 310'000};
    // Four owned airplanes of two classes: one at a loss, which is shown in red, and three that
    // bring in 300,000 together. The second class therefore fills 3 / 4 of its bar.
    AddAirplane(1042, -18'420);
    for (int i = 0; i < 3; ++i) AddAirplane(2072, 100'000);
    BookAYear();
    Open(MainPanel::Company);

    EXPECT_THAT(driver::Texts(),
                testing::IsSupersetOf({"Balance: 48,216,930.00$", "Own airplanes: 4", "Leased airplanes: 0",
                                       "Revenue: 7,846,520.00$", "Staff: -700,000.00$",
                                       "Flight costs: -3,184,250.00$", "Leasing: -468,000.00$",
                                       "Loans: -210,000.00$", "Airplane purchases: 0.00$",
                                       "Investments: -900,000.00$", "Incidents and penalties: -42,000.00$",
                                       "Repairs: -310,000.00$", "Profit: 2,032,270.00$", "5.00 / 5"}));
    EXPECT_EQ(Report().ownStats[0].label->Text(), "1 / <color=red>-18,420.00$</color>");
    EXPECT_EQ(Report().ownStats[1].label->Text(), "3 / 300,000.00$");
    EXPECT_EQ(Report().ownStats[1].img->FillAmount(), 0.75f);
    // With no leased airplane there is no total to divide by, and the bar has to be empty.
    EXPECT_EQ(Report().leasingStats[1].img->FillAmount(), 0);
    EXPECT_TRUE(Report().arrowUp->IsShown());
    ExpectTidy("company");

    Hub().myMoney = 1000;
    Refresh();
    EXPECT_TRUE(driver::Shows("Balance: 1,000.00$"));
    EXPECT_TRUE(Report().arrowDown->IsShown());

    driver::Click(*Report().btnCloseCompany);
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());
}

// An award may come just after a refresh, and then the game may stand still for a while.
TEST_F(CompanyPanelTest, AnOpenReportCatchesUpAtItsNextRefreshWhichAPauseHoldsBack) {
    const auto shows = [](Money balance) {
        return Report().balance->Text() == "Balance: " + StringExtensions::ToUSD(balance);
    };
    Open(MainPanel::Company);
    const Money before = Hub().myMoney;
    Hub().Earn(250'000);
    // This renews the balance at the top of the screen, but the report keeps its old figure until
    // its own refresh is due.
    GameUI::UpdateMyMoney();
    game.RunSeconds(1);
    EXPECT_TRUE(shows(before));

    GameUI::instance->Pause(true);
    // Ten seconds are well over one refresh period, so an unchanged figure shows that the pause
    // stops the countdown.
    game.RunSeconds(10);
    EXPECT_TRUE(shows(before));
    GameUI::instance->Pause(false);
    game.RunSeconds(3.1);
    EXPECT_TRUE(shows(before + 250'000));
    EXPECT_EQ(GameUI::instance->textMyMoney->Text(), StringExtensions::ToUSD(before + 250'000));
}

TEST_F(CompanyPanelTest, ANewCompanyHasNoChartYet) {
    Open(MainPanel::Company);
    EXPECT_TRUE(Report().noteNoChart->IsShown());
    ExpectTidy("company-new");
}

TEST_F(CompanyPanelTest, HintsNameTheMonthAndTheLegalCosts) {
    BookAYear();
    // Traffic now ends at week 29 while revenue and flight costs keep their full length.
    Books().yearStatTraffic.resize(30);
    PayPenalty(&MyCompany::LawyerStat::valueHoutel, 1234);
    Open(MainPanel::Company);

    driver::Hover(*Report().lawyer);
    game.RunFrames(2);
    EXPECT_TRUE(
        driver::Shows("Court cases: 0.00$\nHotels: 1,234.00$\nEmergencies: 0.00$\nCancelled routes: 0.00$\n"
                      "Broken contracts: 0.00$\n"));
    ExpectTidy("company-lawyers");
    // Moving the pointer to another element takes the hint about legal costs away before the chart
    // is tried.
    driver::Hover(*Report().balance);

    // The months come from the traffic series, which may be the shorter one.
    Report().graphRevenue->pointHovered.Emit(CompanyPanel::kFlightCostLine, 40);
    Report().graphRevenue->pointHovered.Emit(CompanyPanel::kFlightCostLine, 24);
    EXPECT_TRUE(driver::Find("July"));
    // The month label must not outlive the report that it belongs to.
    Report().Close();
    game.RunFrames(1);
    EXPECT_FALSE(driver::Find("July"));
}

TEST_F(CompanyPanelTest, TheChartNamesAMonthAsItStandsAloneNotAsADateHasIt) {
    // The language is set before the report opens, so the month names are in Russian from the
    // start.
    LocalizationManager::SetLang("RU_ru");
    BookAYear();
    Open(MainPanel::Company);
    // A Russian date says "14 августа", the month on its own "Август".
    EXPECT_EQ(Report().graphRevenue->formatDate(28), "Август");
    Report().graphRevenue->pointHovered.Emit(CompanyPanel::kFlightCostLine, 24);
    EXPECT_TRUE(driver::Find("Июль"));
}

TEST_F(CompanyPanelTest, AChallengeShowsItsProgressUntilItIsWon) {
    Open(MainPanel::Company);
    driver::Click("Challenges");
    const auto& rows = Report().chalenges->chalengeItems;
    // The number is kept before the win, since the finished challenge loses its row. Because rows
    // is a reference, it shows the shorter list later.
    const std::size_t count = Books().chalenges->chalenges.size();
    ASSERT_EQ(rows.size(), count);

    Chalenges::Chalenge& first = Books().chalenges->chalenges.front();
    first.valueForRunTime = 1;
    first.saved.value = first.valueToFinish / 2;
    game.RunFrames(1);
    EXPECT_EQ(rows.front()->imgConnections->FillAmount(), 1);
    EXPECT_EQ(rows.front()->imgTime->FillAmount(), 0.5f);
    ExpectTidy("challenges");

    // Reaching the target exactly is enough to win.
    first.saved.value = first.valueToFinish;
    game.RunFrames(2);
    EXPECT_EQ(rows.size(), count - 1);
    EXPECT_TRUE(driver::Shows("Challenge complete!"));
}

TEST_F(CompanyPanelTest, TheWinIsAnnouncedOnceAndTheGameGoesOn) {
    // The win takes the top level, the assets and the traffic together. Each is set to its last
    // threshold, so reaching a threshold is sufficient.
    MyCompany::ChangeLevel(MyCompany::kTopLevel);
    Hub().myMoney = Hub().levelAssets.back();
    CityOf("RIX").saved.passangerTrafficYour = {{0, static_cast<int>(Hub().levelTraffic.back())}};
    Refresh();
    ASSERT_TRUE(Endings().panelWin->IsShown());
    ExpectTidy("win");

    driver::Click("Play on");
    // All the conditions still hold at this refresh, so the panel stays away because the win was
    // already announced. The clock must also be running again.
    Refresh();
    EXPECT_FALSE(Endings().panelWin->IsShown());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(CompanyPanelTest, DebtWarnsAndBankruptcyEndsTheGameWithASave) {
    // A balance exactly at the limit of -5,000,000 brings a warning; one dollar less, further
    // down, ends the game.
    Hub().myMoney = MyCompany::kBankruptcyLimit;
    TurnDay();
    EXPECT_TRUE(Endings().panelBankruptcyWarning->IsShown());
    EXPECT_FALSE(Endings().panelLoseGame->IsShown());
    ExpectTidy("debt");

    // The save has to outwait a rebuild of the transit paths.
    ThreadPath::isRunning = true;
    Hub().myMoney -= 1;
    TurnDay();
    game.RunSeconds(1);
    ThreadPath::isRunning = false;
    game.RunSeconds(5);
    // The ending shows the report's own balance line, which has been moved into its panel, so the
    // final figures are visible there.
    EXPECT_TRUE(Report().balance->Owner().IsWithin(Endings().panelLoseGame->Owner()));
    EXPECT_TRUE(driver::Shows("Balance: -5,000,001.00$"));
    EXPECT_EQ(PlayerSave::GetString("game_money"), "-5000001");
    ExpectTidy("bankrupt");

    // Escape closes other panels but not this one, and time stays stopped. The way out is the
    // button to the main menu.
    driver::Press(engine::Key::Escape);
    EXPECT_TRUE(Endings().panelLoseGame->IsShown());
    EXPECT_EQ(engine::Time::Scale(), 0);

    driver::Click("Main menu");
    EXPECT_TRUE(game.RunUntil([] { return engine::Use<engine::Scenes>().IsLoaded(scene::kMenu); }));
}

}  // namespace
}  // namespace airline
