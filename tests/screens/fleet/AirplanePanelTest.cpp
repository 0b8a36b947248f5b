/*
 * Takes owned airplanes through the airplane panel: route, sale, repair, ticket prices and chart.
 * The tests use FleetScreenTest under another name, buy their airplanes with its helpers and open
 * the panel from the fleet list. Many of them write timers, prices or statistics straight into the
 * airplane, to reach a state without playing up to it. They then compare the texts and controls on
 * the screen with the same airplane's data.
 */
#include "company/books/MyCompany.h"
#include "engine/platform/Input.h"
#include "screens/common/ProfitChart.h"
#include "screens/fleet/FleetScreenTest.h"
#include "screens/tickets/TicketPanel.h"
#include "sim/fleet/FlyingAirplane.h"

namespace airline {
namespace {

using AirplaneScreen = FleetScreenTest;

TEST_F(AirplaneScreen, FollowsAnAirplaneThroughItsRouteToItsSale) {
    const AirplanePtr airplane = OwnOnRoute();
    OpenFromList(airplane);
    // An airplane on a route can't be sold, so the click leaves the fleet as it was.
    driver::Click("Sell");
    ASSERT_EQ(Hub().myAirplanes.size(), 1);

    const auto& totals = airplane->tempValues;
    // Both conditions are needed: the profit must have a finished flight behind it, and the panel
    // is to be seen with the airplane in the air.
    ASSERT_TRUE(game.RunUntil([&] { return totals.allFly > 0 && airplane->IsAirborne(); }, 300));
    OpenFromList(airplane);
    EXPECT_TRUE(driver::Find("RIX") && driver::Find("VNO"));
    EXPECT_TRUE(driver::Shows(StringExtensions::ToUSD(totals.allFlyProfit)));
    EXPECT_TRUE(driver::Shows(fmt::format("{} / 42", totals.GetPassangers())));
    ExpectTidy("airplane-flying");

    driver::Click("Take off route");
    EXPECT_TRUE(driver::Shows("Leaves the route"));
    ExpectTidy("airplane-leaving");
    // The airplane doesn't leave at once. The button for a new route returns only when it is off
    // the old one, and selling has to wait for that.
    ASSERT_TRUE(game.RunUntil([] { return driver::Find("Draw a route") != nullptr; }, 300));
    game.RunFrames(2);
    EXPECT_FALSE(CardOf(airplane).imgInRoute->IsShown());
    driver::Click("History");
    EXPECT_TRUE(driver::Shows("Taken off the route"));
    ExpectTidy("airplane-history");
    driver::Press(engine::Key::Escape);

    // Read just before the sale, because the flights have moved the balance since the purchase.
    // The sale pays back the full cost.
    const Money expected = Hub().myMoney + airplane->cost;
    driver::Click("Sell");
    EXPECT_EQ(Hub().myMoney, expected);
    EXPECT_TRUE(driver::Shows("You have no airplanes yet"));
    ExpectTidy("fleet-empty");
}

// Stretches the layout with the longest type name and a leased airplane, then follows the button
// that leads to the globe.
TEST_F(AirplaneScreen, HasRoomForTheLongestNameAndLeadsToTheAirplaneOnTheGlobe) {
    const AirplanePtr airplane = OwnOnRoute();
    ASSERT_TRUE(game.RunUntil([&] { return airplane->IsAirborne(); }, 300));
    // The clock is stopped only once the airplane is in the air, so that it stays there during the
    // rest of the test.
    TimeController::instance->speed = 0;
    // Points at an entry of the hub's own list of types, which outlives the airplane's use of it
    // here. Length is counted in bytes.
    airplane->obj = &*std::ranges::max_element(Hub().airplanes, {},
                                               [](const auto& type) { return type.nameAirplane.size(); });
    airplane->isLeasing = true;
    OpenFromList(airplane);
    ExpectTidy("airplane-long-name");

    driver::Click(*Panel().btnShowAirplane);
    game.RunSeconds(1);
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());
    EXPECT_TRUE(Hub().GetAirplaneInRouteById(airplane->id)->bodyObjectActive->IsActive());
}

// Route mode belongs to the airplane being placed: selling another one leaves it on, selling that
// one ends it and clears the camera's pointer.
TEST_F(AirplaneScreen, SellingTheAirplaneThatIsBeingPlacedEndsRouteMode) {
    const AirplanePtr placed = Own();
    const AirplanePtr other = Own();
    OpenFromList(placed);
    ExpectTidy("airplane-parked");
    driver::Click("Draw a route");
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());

    OpenFromList(other);
    driver::Click("Sell");
    EXPECT_TRUE(RaycastCamera::instance->isMakeRoad);
    OpenFromList(placed);
    driver::Click("Sell");
    EXPECT_FALSE(RaycastCamera::instance->isMakeRoad);
    EXPECT_EQ(RaycastCamera::instance->airplane, nullptr);
}

// Three cases: an owned airplane pays the default price, a leased one is repaired for nothing, and
// a leased one that broke down pays its own repair price of 700.
TEST_F(AirplaneScreen, ARepairCostsWhatItsButtonSaysAndALinkDoesNotRestartIt) {
    struct Case {
        bool isLeased;
        bool isBroken;
        Money price;
    };
    for (const auto [isLeased, isBroken, price] :
         {Case{false, false, kRepairPrice}, {true, false, 0}, {true, true, 700}}) {
        // Exactly the price of one airplane, so Own() leaves 0 and any repair that costs something
        // can't be afforded at first.
        Hub().myMoney = kPrice;
        const AirplanePtr airplane = Own();
        airplane->isLeasing = isLeased;
        // Less than a month before the repair is due, the airplane may not be given a route.
        airplane->repair.timerToRepair = kHoursPerMonth - 1;
        airplane->repair.isBroken = isBroken;
        airplane->repair.priceRepair = 700;
        // The list can still be open from the round before, so it is filled anew to get a card for
        // this airplane.
        Fleet().BtnMyAirplanes(true);
        OpenFromList(airplane);
        EXPECT_FALSE(driver::Find("Draw a route"));
        EXPECT_EQ(Panel().textAirplaneRepaire->Text(), StringExtensions::ToUSD(price));
        EXPECT_EQ(driver::Shows("Not enough money"), price > 0);
        ExpectTidy("airplane-repair");

        // With just the price in hand, a balance of 0 afterwards proves the exact charge.
        Hub().myMoney = price;
        driver::Click("Repair");
        EXPECT_EQ(Hub().myMoney, 0);
        ASSERT_TRUE(airplane->repair.isRepairing);
        EXPECT_GT(airplane->repair.timerRepaire, 1);

        // Moves the repair to its last unit of time. Opening the panel again by a call, as a link
        // would, must leave that as it is, and the repair then ends within the wait below.
        airplane->repair.timerRepaire = 1;
        GameUI::instance->OpenPanelAirplane(airplane, false);
        EXPECT_EQ(airplane->repair.timerRepaire, 1);
        for (const auto* deal : {"Repair", "Draw a route", "Sell", "Return"})
            EXPECT_FALSE(driver::Find(deal)) << deal;
        EXPECT_TRUE(game.RunUntil([] { return driver::Find("Draw a route") != nullptr; }, 10));
    }
    // The day's books hold all three rounds: 50,000 + 0 + 700.
    EXPECT_EQ(MyCompany::instance->GetDayValues().repair, kRepairPrice + 700);
}

TEST_F(AirplaneScreen, OpeningTheTicketsChangesNoPriceAndEveryChangeByThePlayerCounts) {
    const AirplanePtr airplane = OwnOnRoute();
    Airplane::Ticket& out = airplane->tempValues.tickets.at(Hub().FindCity("RIX")->id);
    Airplane::Ticket& back = airplane->tempValues.tickets.at(Hub().FindCity("VNO")->id);
    // Values that a careless filling of the controls would alter: 55.5, for one, can't be typed,
    // since the field takes whole numbers.
    out.previewPrice = 99'999;
    back.previewPrice = 55.5f;
    OpenFromList(airplane);
    // The second filling finds the controls as they should be, and so raises no event.
    driver::Click("Ticket prices");
    GameUI::instance->CloseTicket();
    game.RunFrames(1);
    driver::Click("Ticket prices");
    EXPECT_EQ(out.previewPrice, 99'999);
    EXPECT_EQ(back.previewPrice, 55.5f);
    ExpectTidy("tickets");

    const auto& [outward, homeward] = Panel().tickets->directions;
    driver::Click(*outward.sliderTicket);
    // A click lands in the middle of the slider, which runs from 10 to five times the average
    // price. An average of 100 would give (10 + 500) / 2 = 255. The tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(out.previewPrice, (10 + 5 * out.average) / 2, 1);
    EXPECT_EQ(outward.inputTicket->Text(), Format(out.previewPrice));

    // A fraction and an empty field are not prices, so 250 stays until the 3 is typed.
    for (const auto& [typed, price] :
         {std::pair("250", 250.0f), {"12.5", 250.0f}, {"", 250.0f}, {"3", 3.0f}}) {
        driver::Type(*homeward.inputTicket, typed);
        game.RunFrames(1);
        EXPECT_EQ(back.previewPrice, price) << typed;
    }
    EXPECT_TRUE(driver::Shows("Your price - 3.00$"));
    // A typed price may lie below the slider's range; the slider then rests at its lower end while
    // the price remains 3.
    EXPECT_EQ(homeward.sliderTicket->Value(), 10);
}

TEST_F(AirplaneScreen, ANumberTooLargeForAPriceLeavesThePricesAndTheFieldAsTheyWere) {
    const AirplanePtr airplane = OwnOnRoute();
    // Collects the prices of both directions, so that a change to the wrong ticket is noticed as
    // well.
    const auto previews = [&airplane] {
        std::vector<float> prices;
        for (const auto& [city, ticket] : airplane->tempValues.tickets) prices.push_back(ticket.previewPrice);
        return prices;
    };
    OpenFromList(airplane);
    driver::Click("Ticket prices");
    const TicketPanel::Direction& homeward = Panel().tickets->directions[1];
    driver::Type(*homeward.inputTicket, "250");
    game.RunFrames(1);
    const std::vector<float> before = previews();
    const float slider = homeward.sliderTicket->Value();

    // Prices are floats, which hold whole numbers exactly only up to 16,777,216, so 16,777,217
    // would be rounded. 2,147,483,648 and -2,147,483,649 lie one beyond the range of a 32-bit int,
    // and the longest number is beyond 64 bits too.
    for (const char* typed : {"99999999999", "999999999", "16777217", "-16777217", "2147483648",
                              "-2147483649", " 99999999999999999999999 "}) {
        driver::Type(*homeward.inputTicket, typed);
        game.RunFrames(1);
        EXPECT_EQ(previews(), before) << typed;
        EXPECT_EQ(homeward.inputTicket->Text(), "250") << typed;
        EXPECT_EQ(homeward.sliderTicket->Value(), slider) << typed;
        EXPECT_TRUE(driver::Shows("Your price - 250.00$")) << typed;
    }

    // Typed a key at a time, the field stops at the largest price.
    driver::Type(*homeward.inputTicket, "");
    // The first seven nines are accepted. The eighth would make 99,999,999, so it and the three
    // after it are refused.
    for (int digit = 0; digit < 11; ++digit) {
        engine::Use<engine::Input>().Type("9");
        game.RunFrames(1);
    }
    EXPECT_EQ(homeward.inputTicket->Text(), "9999999");
    EXPECT_TRUE(driver::Shows("Your price - 9,999,999.00$"));
}

// Points count from the oldest week of the longer series, and the shorter one is moved right so
// that both end at the same place.
TEST_F(AirplaneScreen, TheChartDrawsWhatThereIsAlignedAtTheNewestWeek) {
    using Point = ui::LineGraph::Point;
    const AirplanePtr airplane = OwnOnRoute();
    OpenFromList(airplane);
    airplane->tempValues.yearStat.clear();
    airplane->tempValues.yearStatTraffic.clear();
    driver::Click("Chart");
    EXPECT_TRUE(driver::Shows("Nothing to draw yet"));

    airplane->tempValues.yearStat = {-10'000, 20'000, 30'000};
    airplane->tempValues.yearStatTraffic = {400, 100};
    // The statistics were replaced behind the panel's back, so the chart is refreshed by hand.
    Panel().UpdateChart();
    ExpectTidy("airplane-chart");
    ui::LineGraph& graph = *Panel().graphAirplane;
    // Three profits take the places 0 to 2. Two traffic values take 1 and 2 and are drawn at a
    // hundred times their size: 400 becomes 40,000.
    EXPECT_EQ(graph.GetCategory(kProfitCategory).points.back(), Point(2, 30'000));
    EXPECT_THAT(graph.GetCategory(kTrafficCategory).points,
                testing::ElementsAre(Point(1, 40'000), Point(2, 10'000)));
}

}  // namespace
}  // namespace airline
