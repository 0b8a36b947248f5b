/*
 * Opens the list of cities and checks which rows it shows, in what order, and how a row reflects
 * its city's state. Tests prepare cities, open the list, filter it through the real controls and
 * read the rows back. Listed narrows the result to a few codes, so the expectations do not depend
 * on the other cities.
 */
#include "app/text/LocalizationManager.h"
#include "screens/cities/AllCities.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class CitiesListTest : public GameScreenTest {
protected:
    static AllCities& List() { return *AllCities::instance; }

    void OpenList() {
        Open(MainPanel::Cities);
        // Rows are not ready at once, so nothing may be read before the loading sign goes.
        ASSERT_TRUE(game.RunUntil([] { return !List().loadingCities->IsShown(); }, 5));
    }

    void Search(std::string text) {
        driver::Type(*List().searchPanel->field, std::move(text));
        game.RunFrames(1);
    }

    /// Those of `codes` that are listed, in the list's order.
    static std::string Listed(std::string_view codes) {
        std::string listed;
        for (const ui::Element* row : List().parentCitiesUIItem->Children()) {
            const std::string& code = row->Owner().Get<CityItemUI>().city->airportCode;
            // Keeps the list's order, not that of `codes`: asking for "GRU SCL SEA" can return
            // "SCL GRU SEA".
            if (codes.find(code) != std::string_view::npos) listed += (listed.empty() ? "" : " ") + code;
        }
        return listed;
    }

    static CityItemUI& RowOf(std::string_view code) {
        const auto& rows = List().citiesItems;
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& each) { return each->city->airportCode == code; });
        // For an unlisted code the index equals the size, so at() throws instead of reading past
        // the end.
        return *rows.at(row - rows.begin());
    }
};

TEST_F(CitiesListTest, ARowShowsWhenItPassesSearchContinentAndLevel) {
    CityOf("JFK").level = CityOf("MAD").level = 3;
    // The top level has no switch of its own.
    CityOf("VNO").level = 5;
    struct Case {
        const char* search;
        const char* continent;
        int hiddenLevel;
        const char* listed;
    };
    OpenList();
    for (const Case& each :
         {Case{"", "All", 4, "MAD JFK RIX VNO"}, Case{"rIx", "All", 4, "RIX"}, Case{"YORK", "All", 4, "JFK"},
          Case{"3", "All", 4, "MAD JFK"}, Case{"3", "Europe", 4, "MAD"}, Case{"", "Europe", 3, "RIX VNO"},
          Case{"riga", "All", 0, ""}, Case{"5", "Europe", 4, "VNO"}, Case{"Latvia", "All", 4, ""}}) {
        // The index is the level to hide: with 3 off, Madrid drops out of Europe and "RIX VNO"
        // remains.
        ui::Button& toggle = *List().citiesLevelFilter->toggles.at(each.hiddenLevel);
        driver::Click(toggle);
        driver::Click(each.continent);
        Search(each.search);
        EXPECT_EQ(Listed("RIX VNO MAD JFK"), each.listed) << each.search << ", " << each.continent;
        // Switches the level back on, because the next case overwrites only the search and the
        // continent.
        driver::Click(toggle);
    }
    // Relies on the last case being the one without a match.
    EXPECT_TRUE(List().noteNoMatch->IsShown());
}

TEST_F(CitiesListTest, NamesAreSortedAndSearchedByTheRulesOfTheLanguage) {
    OpenList();
    EXPECT_EQ(Listed("GRU SCL SEA"), "SCL GRU SEA") << "São Paulo belongs between Santiago and Seattle";

    LocalizationManager::SetLang("RU_ru");
    // Opened again so that the list is built with the Russian names, whose order is Вильнюс,
    // Мадрид, Рига.
    List().OpenPanelCities();
    game.RunSeconds(6);
    EXPECT_EQ(Listed("RIX VNO MAD"), "VNO MAD RIX");
    Search("рИГА");
    EXPECT_EQ(Listed("RIX VNO MAD"), "RIX");
}

TEST_F(CitiesListTest, RowsFollowTheGrantAndTheTerminal) {
    City& riga = CityOf("RIX");
    riga.grants = {{.percent = 25, .summ = 1000}};
    riga.saved.passangerTrafficCommon = {{.count = 500}};
    riga.saved.passangerTrafficYour = {{.count = 100}};
    riga.saved.grantsStat = {30, 10};
    CityOf("VNO").grants.clear();
    CityOf("MAD").saved.getGrants = {true};
    OpenList();

    const CityItemUI& row = RowOf("RIX");
    EXPECT_EQ(row.textGrant->Text(), "Carry 100 passengers a week for a grant of 1,000.00$");
    EXPECT_TRUE(row.objsGrantsProgress[0]->IsShown());
    EXPECT_FALSE(row.objsGrantsProgress[1]->IsShown());
    EXPECT_FLOAT_EQ(row.imagesGrantsProgress[1]->FillAmount(), 0.4f);
    EXPECT_FALSE(RowOf("VNO").grant->IsShown()) << "it has none";
    EXPECT_FALSE(RowOf("MAD").grant->IsShown()) << "it has been paid";

    riga.maxDefaultTerminal = 100;
    riga.saved.terminal.assign(30, {.t = 50'000, .p = {1}});
    // The open row has to refresh by itself: 30 entries for 100 places fill 0.3 of the bar.
    game.RunSeconds(7);
    EXPECT_FLOAT_EQ(row.imgTerminal->FillAmount(), 0.3f);

    driver::Hover(row.Owner().Get<ui::Element>());
    ExpectTidy("cities");
    driver::Click("RIX");
    EXPECT_EQ(GameUI::instance->currentCity.Get(), &riga);
}

}  // namespace
}  // namespace airline
