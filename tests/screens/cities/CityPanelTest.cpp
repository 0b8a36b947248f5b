/*
 * Drives the city panel in a running game: a test writes figures straight into a City, opens the
 * panel on it, clicks or types as a player would, then checks both the widgets and the simulation
 * behind them. OpenCity waits for the passenger lists before handing the city back. Panel, Lists,
 * Hub and GameUI all reach shared state, so the order of steps inside a test matters.
 */
#include "globe/pointer/MoveToCursor.h"
#include "globe/view/MapTarget.h"
#include "screens/cities/AllCities.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/notices/LeftMessageItem.h"
#include "screens/routes/MyRoutes.h"
#include "sim/Presenter.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CityPanelTest : public GameScreenTest {
protected:
    static CityPanel& Panel() { return *CityPanel::instance; }
    static CityPassengers& Lists() { return *Panel().passengers; }
    static std::string ShownCode() {
        return Panel().panelCity->IsShown() ? Panel().textCityCode->Text() : "none";
    }

    // The wait is an EXPECT because a fatal ASSERT needs a function that returns void, and this
    // one returns the city. A timeout is therefore reported and the test runs on.
    City& OpenCity(std::string_view code) {
        GameUI::instance->OpenPanelCity(CityOf(code), true);
        EXPECT_TRUE(game.RunUntil([] { return !Lists().isCreatePassangersCity; }, 5));
        game.RunFrames(2);
        return CityOf(code);
    }

    // The passenger comes in by value, so the destination is added to a private copy and the same
    // argument can serve several calls. The list then receives count identical copies of it.
    static void Add(std::vector<Passanger>& list, int count, std::string_view code,
                    Passanger passenger = {.t = 50'000}) {
        passenger.AddDestination(CityOf(code).id);
        list.insert(list.end(), count, passenger);
    }

    /// The first rows on screen, each as "code count".
    static std::vector<std::string> Rows(ui::Element& parent, std::size_t most) {
        std::vector<std::string> rows;
        // The loop visits every child even after enough rows are kept, so each child of parent has
        // to carry a UIPassangerCityCountItem.
        for (const ui::Element* child : parent.Children()) {
            const auto& row = child->Owner().Get<UIPassangerCityCountItem>();
            if (rows.size() < most) rows.push_back(row.codeAirport + " " + row.textCount->Text());
        }
        return rows;
    }
};

TEST_F(CityPanelTest, EachImprovementIsPaidBookedAndTakesEffect) {
    City& riga = CityOf("RIX");
    // The first prices add up to 100 + 20 + 3 = 123. From a balance of 322 that leaves 199, one
    // dollar under the second runway price of 200.
    riga.improveCostRunway = {100, 200, 300};
    riga.improveCostDeparture = {20, 30};
    riga.improveCostInvestment = {3, 4, 5};
    riga.improveValueInvestment = {0.5f, 0.5f};
    riga.saved.classFlightTake = 0;
    // One investment takes 0.5 off each fee. Landing drops from 100.5 to 100, and the hint
    // multiplies that by 1 to 5 for classes 0 to 4. The exit fee of 0.3 would go negative, so it
    // stops at 0.1.
    riga.costEnter = 100.5f;
    riga.costExit = 0.3f;
    // Both expected values are worked out before the clicks, because the purchases change
    // departureTime and maxDefaultTerminal themselves.
    const float interval = riga.saved.departureTime - riga.improveValueDeparture.front();
    const int seats = riga.maxDefaultTerminal + riga.addLenghtTerminal;
    Hub().myMoney = 322;
    OpenCity("RIX");

    for (const auto* offer :
         {&Panel().btnImproveRunway, &Panel().btnImproveDeparture, &Panel().btnImproveInvestment}) {
        driver::Click(*offer->button);
    }
    EXPECT_EQ(GameUI::instance->textMyMoney->Text(), "199.00$");
    EXPECT_EQ(MyCompany::instance->GetDayValues().investment, 123);
    EXPECT_EQ(riga.saved.classFlightTake, 1);
    EXPECT_FLOAT_EQ(riga.saved.departureTime, interval);
    EXPECT_FLOAT_EQ(riga.costExit, 0.1f);
    EXPECT_EQ(riga.maxDefaultTerminal, seats);
    EXPECT_EQ(Panel().textCityEnter.hint->text,
              "Landing: 0 - 100.00$, 1 - 200.00$, 2 - 300.00$ ,3 - 400.00$, 4 - 500.00$");

    driver::Click("Improve runway 200.00$");
    EXPECT_EQ(riga.saved.classFlightTake, 1) << "a dollar short";
    Hub().myMoney = 1000;
    game.RunFrames(1);
    driver::Click("Improve runway 200.00$");
    // The offer still shows 300 as its price, but the click moves neither the class nor the
    // balance: 1000 - 200 leaves 800.
    driver::Click("Improve runway 300.00$");
    EXPECT_EQ(riga.saved.classFlightTake, 2) << "the last price of a list is never paid";
    EXPECT_EQ(Hub().myMoney, 800);
}

TEST_F(CityPanelTest, TheIntervalSliderComesWithTheLastImprovementAndChangesOnlyItsOwnCity) {
    City& riga = CityOf("RIX");
    riga.saved.currentDeparture = improve::TopLevel(riga, improve::Kind::Departure);
    // Twice the longest interval is an odd value on purpose: if opening VNO let the slider write
    // its own position into the city, the comparison below would notice.
    CityOf("VNO").saved.departureTime = 2 * improve::kLongestInterval;
    OpenCity("RIX");
    EXPECT_FALSE(Panel().btnImproveDeparture.button->IsShown());

    driver::Click(*Panel().sliderDeparture);
    // The tolerance allows for where on the slider the click lands, while the label rounds to one
    // decimal.
    EXPECT_NEAR(riga.saved.departureTime, 2.1, 0.05);
    EXPECT_EQ(Panel().textCityTimeEnter->Text(), "Departure interval: 2.1h");

    EXPECT_EQ(OpenCity("VNO").saved.departureTime, 2 * improve::kLongestInterval);
    EXPECT_FALSE(Panel().sliderDeparture->IsShown());
}

TEST_F(CityPanelTest, ARecoveringCityTakesOneDonation) {
    City& city = CityOf("MIA");
    city.saved.timerRestoreAfterHuricaneDefault = 400;
    city.saved.timerRestoreAfterHuricane = 300;
    city.saved.currentDeparture = improve::TopLevel(city, improve::Kind::Departure);
    // The balance covers two donations, so the refusal of the second one below comes from
    // isDonation and not from a lack of money.
    Hub().myMoney = 2 * Hub().donationRecoverySum;
    OpenCity("MIA");
    ExpectTidy("city-recovering");

    driver::Click(*Lists().btnDonation);
    EXPECT_TRUE(city.saved.isDonation);
    EXPECT_FALSE(Lists().btnDonation->IsShown());
    EXPECT_FALSE(improve::Donate(city));
    EXPECT_EQ(Hub().myMoney, Hub().donationRecoverySum);
}

TEST_F(CityPanelTest, ClosingRetracesTheCitiesOneLevelAtATime) {
    OpenCity("RIX");
    ExpectTidy("city");
    // The first popular destination of RIX has to be VNO here; the rest of the test is built on
    // that second city.
    driver::Click(Panel().popularItems.front()->Owner().Get<ui::Element>());
    EXPECT_EQ(ShownCode(), "VNO");

    driver::Click("Directions");
    game.RunFrames(4);
    EXPECT_EQ(MyRoutes::instance->searchPanel->field->Text(), "VNO");
    driver::Hover(*MyRoutes::instance->btnClose);
    driver::Press(engine::Key::Escape);
    EXPECT_FALSE(MyRoutes::instance->panel->IsShown());
    driver::Click("Transfer");
    // Escape takes away the topmost layer alone: the transfer list closes and VNO stays. The close
    // button and the next Escape then step back to RIX and to no city at all.
    driver::Press(engine::Key::Escape);
    EXPECT_FALSE(Lists().panelTerminal->IsShown());
    EXPECT_EQ(ShownCode(), "VNO");

    driver::Click(*Panel().btnClose);
    EXPECT_EQ(ShownCode(), "RIX");
    driver::Press(engine::Key::Escape);
    EXPECT_EQ(ShownCode(), "none");
}

TEST_F(CityPanelTest, ShowingACityOnTheGlobeClearsTheScreenAndTheWayBack) {
    Open(MainPanel::Cities);
    OpenCity("JFK");
    driver::Click(Panel().popularItems.front()->Owner().Get<ui::Element>());
    // The city is noted while the panel is still open, since the next click closes it.
    const City& shown = CityPanel::Shown();

    driver::Click("Show on globe");
    // The map target needs time to travel before its position is compared with that of the city.
    game.RunSeconds(3);
    engine::SaveScreenshot("city-on-globe");
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());
    EXPECT_TRUE(GameUI::instance->lastCity.empty());
    EXPECT_LT(glm::distance(MapTarget::instance->GetTransform().Position(), shown.Position()), 0.001f);
}

TEST_F(CityPanelTest, PassengersAreCountedByDestinationAndFiltered) {
    City& riga = CityOf("RIX");
    // With room for 100, the counts read directly as fractions. JFK's 20 and MAD's 10 give a
    // congestion of 0.3; the 15 below kLowestPresent are left out. The 10 with h set fill the
    // hotel bar to 0.1 and count towards congestion as well.
    riga.maxDefaultTerminal = 100;
    riga.saved.terminal.clear();
    Add(riga.saved.terminal, 20, "JFK");
    Add(riga.saved.terminal, 10, "MAD", {.t = 50'000, .h = true});
    Add(riga.saved.terminal, 15, "MAD", {.t = Passanger::kLowestPresent - 1});
    Add(riga.saved.passangers, 2000, "MIA");
    OpenCity("RIX");
    // The passangers list is not cleared as the terminal is, so matching the prefix 200 leaves
    // room for a few travellers already there: 2003 would pass too.
    EXPECT_THAT(Rows(*Lists().parentUIPassanger, 1), ElementsAre(HasSubstr("MIA 200")));
    EXPECT_FLOAT_EQ(Lists().imageCongestionAirport->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Lists().imgHoutel->FillAmount(), 0.1f);

    // Part of a city name in mixed case is enough to find its row, which shows the code.
    driver::Type(*Lists().searchPanel->field, "mADRi");
    game.RunFrames(1);
    EXPECT_THAT(Rows(*Lists().parentUIPassanger, 9), ElementsAre(HasSubstr("MAD")));
    driver::Click("All");
    ExpectTidy("city-continents");
    driver::Click("Asia");
    EXPECT_TRUE(Lists().noteNoMatch->IsShown());

    driver::Click("Transfer");
    // MAD shows 10 and not 25, because the absent 15 are left out here too. Cities with nobody
    // waiting follow after those with passengers.
    EXPECT_THAT(Rows(*Lists().parentTerminal, 3), ElementsAre("JFK 20", "MAD 10", HasSubstr(" 0")));
    ExpectTidy("city-transfers");
}

TEST_F(CityPanelTest, AFullTerminalHasOneNoticeAtATime) {
    City& riga = CityOf("RIX");
    const auto& notices = AllCities::instance->uIPanelInfoTerminalList;
    Presenter::Current().FullTerminal(riga);
    // Resetting the flag keeps it from being the reason that the second call adds nothing, so the
    // single notice must come from another check.
    riga.isShowPanel = false;
    Presenter::Current().FullTerminal(riga);
    game.RunSeconds(1);
    // This has to be fatal, because front() on an empty list below would be undefined behaviour.
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_TRUE(driver::Shows("Riga (Latvia): the terminal is full. Invest"));

    driver::ClickLink(*notices.front()->text, "city_0");
    EXPECT_TRUE(MapTarget::instance->Owner().IsActive());
    driver::Click(*notices.front()->btnClose);
    EXPECT_TRUE(notices.empty());
    EXPECT_LT(riga.timerWarningTerminal, -100);
}

}  // namespace
}  // namespace airline
