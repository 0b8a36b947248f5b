/*
 * Covers two dealings with a city: signing a support contract for one of its routes, and paying or
 * declining the penalty after a storm. The tests put the city into the right state by hand, open
 * the box, and check the balance and what stays on screen afterwards.
 */
#include "globe/Presenter.h"
#include "screens/filters/FilterDropdown.h"
#include "screens/problems/PenalityPayUI.h"
#include "screens/support/SupportPanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class CityDealsTest : public GameScreenTest {
protected:
    static SupportPanel& Support() { return *SupportPanel::instance; }

    void OpenCity(City& city) {
        GameUI::instance->OpenPanelCity(city, true);
        game.RunFrames(2);
    }
};

TEST_F(CityDealsTest, ACityWithoutRoutesSignsNoContract) {
    OpenCity(CityOf("RIX"));
    driver::Click("Support contract");
    EXPECT_FALSE(Support().btnTakeSupport->IsInteractable());
    EXPECT_FALSE(Support().cityDropdown->button->IsInteractable());
    ExpectTidy("support-no-route");

    // Escape closes the contract box and leaves the city panel under it open.
    driver::Press(engine::Key::Escape);
    EXPECT_FALSE(Support().panelSupport->IsShown());
    EXPECT_TRUE(GameUI::instance->panelCity->IsShown());
}

TEST_F(CityDealsTest, AContractIsChosenSignedAndShownUntilItsTermIsOver) {
    // With these settings the 600,000 option is 0.6 of the full sum, and its 9 months are three
    // times the base term. Starting from a balance of 0, the sum received can be read directly.
    Hub().sumSupport = 1'000'000;
    Hub().monthsSupport = 3;
    Hub().myMoney = 0;
    City& riga = CityOf("RIX");
    // Two connections give the dropdown a real choice, and the test takes VNO, which is not the
    // first. No airplane has to fly there.
    riga.saved.citiConnections = {CityOf("LHR").id, CityOf("VNO").id};
    OpenCity(riga);
    driver::Click("Support contract");
    driver::Click(*Support().sumDropdown->button);
    driver::Click("600,000.00$");
    driver::Click(*Support().cityDropdown->button);
    driver::Click("VNO Vilnius");
    EXPECT_EQ(Support().textSum->Text(), "600,000.00$ / 9 months");
    ExpectTidy("support");

    driver::Click("Sign the contract");
    EXPECT_EQ(Hub().myMoney, 600'000);
    EXPECT_FALSE(Support().btnSupport->IsShown());
    // A quarter of the term left should fill a quarter of the ring.
    riga.saved.support.timer /= 4;
    game.RunFrames(1);
    EXPECT_EQ(Support().img->FillAmount(), 0.25f);
    ExpectTidy("support-signed");

    riga.saved.support.timer = 0;
    OpenCity(riga);
    EXPECT_FALSE(Support().img->IsShown());
    EXPECT_TRUE(driver::Find("Supported route: RIX - VNO"));
    // The links number the cities of the text from 0, so city_1 is VNO. The contract is held by
    // RIX, which is why VNO still offers the button to sign one.
    driver::ClickLink(*Support().textCity, "city_1");
    EXPECT_EQ(GameUI::instance->currentCity, &CityOf("VNO"));
    EXPECT_TRUE(Support().btnSupport->IsShown());
}

TEST_F(CityDealsTest, TheStormPenaltyCanBeDeclinedOrPaid) {
    City& riga = CityOf("RIX");
    riga.saved.penalityHuricane = true;
    riga.sumPenalityForDeleteRoad = 300'000;
    Hub().myMoney = 1'000'000;

    ControlsPresenter::Current().OpenPenalty(riga);
    EXPECT_TRUE(driver::Shows("the penalty of 300,000.00$"));
    ExpectTidy("penalty");
    // Declining closes the box but leaves the penalty standing, so it can be opened a second time
    // and paid.
    driver::Press(engine::Key::Escape);
    EXPECT_FALSE(PenalityPayUI::instance->panel->IsShown());
    EXPECT_TRUE(riga.saved.penalityHuricane);

    ControlsPresenter::Current().OpenPenalty(riga);
    driver::Click("Pay the penalty");
    EXPECT_FALSE(riga.saved.penalityHuricane);
    EXPECT_TRUE(driver::Find("700,000.00$"));
}

}  // namespace
}  // namespace airline
