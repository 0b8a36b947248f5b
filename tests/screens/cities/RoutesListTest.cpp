/*
 * Checks the list of the player's routes: how it is searched and filtered, what a row adds up, how
 * the details follow their route and what is left out. Fly creates the routes, OpenList waits for
 * the rows, and Listed turns the visible rows into a string of start codes that a test can
 * compare. Changes made to the simulation while the list is open reach the rows at a later
 * refresh, hence the waits of a few seconds.
 */
#include "app/text/LocalizationManager.h"
#include "engine/render/world/LineRenderer.h"
#include "screens/hover/HoverCards.h"
#include "screens/routes/GraphPopup.h"
#include "screens/routes/MyRoutes.h"
#include "sim/Presenter.h"
#include "sim/routes/LineRoad.h"
#include "support/game/GameScreenTest.h"
#include "support/game/QuickRoutes.h"

namespace airline {
namespace {

using testing::ElementsAre;

class RoutesListTest : public GameScreenTest {
protected:
    static MyRoutes& List() { return *MyRoutes::instance; }
    static RouteItemUI& FirstRow() { return *List().listItems.at(0); }

    // Calling this twice with the same pair of cities puts two airplanes on one route, which the
    // tests of filters and sums rely on.
    static AirplanePtr Fly(std::string_view from, std::string_view to, int airplaneClass = 0) {
        return QuickAirplaneOnRoute(CityOf(from), CityOf(to), airplaneClass);
    }

    void OpenList() {
        Open(MainPanel::Routes);
        // A fatal failure here leaves OpenList but not the test that called it.
        ASSERT_TRUE(game.RunUntil([] { return !List().loading->IsShown(); }, 5));
    }

    void Search(std::string text) {
        driver::Type(*List().searchPanel->field, std::move(text));
        game.RunFrames(1);
    }

    /// By the start cities of the routes.
    static std::string Listed() {
        std::string listed;
        // Reads the rows in the order in which they hang under the parent. Start codes identify
        // the routes as long as a test gives each route its own start city.
        for (const ui::Element* row : List().parent->Children()) {
            listed +=
                (listed.empty() ? "" : " ") + row->Owner().Get<RouteItemUI>().road->startCity().airportCode;
        }
        return listed;
    }
};

TEST_F(RoutesListTest, TheSearchLooksAtBothEnds) {
    Fly("RIX", "VNO");
    Fly("MAD", "JFK");
    Fly("MIA", "GRU");
    // A number in the search is compared with city levels, so "7" finds MIA - GRU through its end
    // city.
    CityOf("GRU").level = 7;
    OpenList();
    // Case is ignored, and names, countries and codes all match. A comma makes the text a list of
    // codes: "rix,jfk" finds two routes, while "rix,madrid" finds one because madrid is a name.
    // ",x" contains no full code and leaves the list unfiltered.
    for (const auto& [search, listed] : {std::pair{"vno", "RIX"},
                                         {"new YORK", "MAD"},
                                         {"united states", "MAD MIA"},
                                         {"7", "MIA"},
                                         {"rix,jfk", "RIX MAD"},
                                         {"rix,madrid", "RIX"},
                                         {",x", "RIX MAD MIA"},
                                         {"nowhere", ""}}) {
        Search(search);
        EXPECT_EQ(Listed(), listed) << search;
    }
    EXPECT_TRUE(List().noteNoMatch->IsShown());

    Search("vno");
    game.RunSeconds(3.1);
    EXPECT_EQ(FirstRow().cities.labels[0]->Text(), "VNO") << "the end that was asked for comes first";
}

TEST_F(RoutesListTest, TheHighestClassDecidesAndTheLastFilterUsedHolds) {
    Fly("RIX", "VNO", 1);
    Fly("MAD", "JFK", 3);
    Fly("MAD", "JFK", 1);
    OpenList();
    const auto& toggles = List().filterAirplaneLevelUI->toggles;

    // Switching class 3 off hides MAD although its second airplane is of class 1, which is still
    // on: the highest class on a route decides.
    driver::Click(*toggles[3]);
    EXPECT_EQ(Listed(), "RIX");
    // MAD returns through JFK although class 3 is still off, so the continent replaces the class
    // filter instead of narrowing it.
    driver::Click("North America");
    EXPECT_EQ(Listed(), "MAD");
    // Now the classes take over again, with all of them on, and the continent choice falls back to
    // its first entry.
    driver::Click(*toggles[3]);
    EXPECT_EQ(Listed(), "RIX MAD");
    EXPECT_TRUE(List().filterContinent->activePanel.front()->selected);
    driver::Click(*toggles[1]);
    EXPECT_EQ(Listed(), "MAD");
}

TEST_F(RoutesListTest, ARowSumsItsAirplanesAndChartsThem) {
    const AirplanePtr owned = Fly("RIX", "VNO");
    const AirplanePtr leased = Fly("RIX", "VNO", 1);
    Fly("MAD", "JFK", 3);
    // The leased airplane has no profit of its own, so the row shows 900 in total and 70 for the
    // week. Its leasing cost of 100 turns the week into 70 - 100 = -30.
    owned->tempValues.allFlyProfit = 900;
    owned->tempValues.GetDayStat(0).profit = 70;
    // Histories of unequal length are lined up at their latest week: 1, then 5 + 2 = 7, then 7 + 4
    // = 11.
    owned->tempValues.yearStat = {5, 7};
    leased->tempValues.yearStat = {1, 2, 4};
    leased->isLeasing = true;
    leased->cost = 100;
    // The contract is stored at the far end of the route, VNO, and names RIX as its partner. The
    // row still has to find it.
    CityOf("VNO").saved.support = {.isSupport = true, .timer = 100, .idCity = CityOf("RIX").id};
    OpenList();
    EXPECT_TRUE(driver::Shows("Total 900.00$, this week 70.00$, this week after leasing -30.00$"));
    EXPECT_TRUE(FirstRow().arrowUp->IsShown());
    EXPECT_TRUE(FirstRow().supportRoute->IsShown());

    // One dollar less at the next refresh is enough to turn the arrow.
    owned->tempValues.allFlyProfit = 899;
    game.RunSeconds(3.1);
    EXPECT_TRUE(FirstRow().arrowDown->IsShown());

    driver::Hover(FirstRow().btnChartPopup->Owner().Get<ui::Element>());
    game.RunSeconds(1);
    EXPECT_THAT(FirstRow().btnChartPopup->profit, ElementsAre(1, 7, 11));
    EXPECT_TRUE(GraphPopup::instance->panel->IsShown());
    engine::SaveScreenshot("routes-chart");
    // This click does two jobs: it takes the pointer off the chart button, which hides the popup,
    // and it sets the opacity of the route lines to about one half.
    driver::Click(*List().sliderRoute);
    EXPECT_FALSE(GraphPopup::instance->panel->IsShown());
    Hub().roads.front()->Owner().ForEach<engine::LineRenderer>(
        [](const auto& line) { EXPECT_NEAR(line.startColor.a, 0.5, 0.01); });
    ExpectTidy("routes");
}

// In Japanese a dash between two names reads as the mark that draws out a vowel.
TEST_F(RoutesListTest, ARouteIsNamedByItsCitiesJoinedAsTheLanguageJoinsThem) {
    Fly("RIX", "VNO");
    OpenList();
    // The details are opened before the language changes, so that the row and the open panel both
    // have to renew their text.
    List().OpenInfo(*Hub().roads.at(0));
    for (const auto& [language, name] : {std::pair{"EN_us", "Riga – Vilnius"},
                                         {"KO_ko", "리가 – 빌뉴스"},
                                         {"JP_jp", "リガ ⇔ ヴィリニュス"}}) {
        LocalizationManager::SetLang(language);
        game.RunSeconds(3.1);
        EXPECT_EQ(FirstRow().textNames->Text(), name);
        EXPECT_EQ(List().textNames->Text(), name);
    }
}

TEST_F(RoutesListTest, DetailsLeadToTheAirplaneAndCloseWithTheirRoute) {
    const AirplanePtr airplane = Fly("RIX", "VNO");
    // One hour less than a month until the repair is already close enough for the icon.
    airplane->repair.timerToRepair = kHoursPerMonth - 1;
    OpenList();
    driver::Click("Airplanes: 1");
    ASSERT_EQ(List().listItemsInfo.size(), 1U);
    EXPECT_TRUE(List().listItemsInfo.front()->iconNeedRepaire->IsShown());
    driver::Click(airplane->obj->nameAirplane);
    EXPECT_EQ(GameUI::instance->currentAirplane, airplane);
    ExpectTidy("route-details");

    // Its one airplane gone, the route disappears, and the open details have to go with it.
    CityOf("RIX").TakeOffAirplaneFromRoute(*airplane);
    game.RunSeconds(1);
    EXPECT_FALSE(List().panelInfo->IsShown());
    EXPECT_TRUE(driver::Shows("You have no routes yet"));
    ExpectTidy("routes-empty");
}

TEST_F(RoutesListTest, TheCardOfAnAirportCodeGoesWithItsList) {
    Fly("RIX", "VNO");
    OpenList();
    const ui::Element& card = *GameUI::instance->hoverCards->panelSmallCity;
    driver::Hover(*FirstRow().cities.labels[0]);
    game.RunFrames(2);
    ASSERT_TRUE(card.IsShown());

    // The list is changed by a direct call because a click would move the pointer off the label,
    // and the card would then close for that reason alone.
    GameUI::instance->OpenMainPanel(MainPanel::Banks);
    game.RunSeconds(1);
    EXPECT_FALSE(card.IsShown());
}

TEST_F(RoutesListTest, WhatHasLostItsAirplaneOrItsCityIsSkipped) {
    Fly("RIX", "VNO");
    // No airplane has the id -5. This route keeps a real airplane as well, so it stays listed and
    // counts one; the next has nothing but the bad id, and the third ends in an unknown city. Each
    // edit must follow its own Fly, since roads.back() is the newest route.
    Hub().roads.back()->saved.airplanes.push_back(-5);
    Fly("MAD", "JFK");
    Hub().roads.back()->saved.airplanes = {-5};
    Fly("MIA", "GRU");
    Hub().roads.back()->saved.endCity = 9999;
    OpenList();
    EXPECT_EQ(Listed(), "RIX");
    driver::Click("Airplanes: 1");
    EXPECT_EQ(List().listItemsInfo.size(), 1U);
}

}  // namespace
}  // namespace airline
