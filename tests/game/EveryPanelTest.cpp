/*
 * Walks through the game's panels in one long test, run once for each language key, and checks the
 * look of each stop. SetUp prepares a world with enough in it to fill the panels; Look then opens
 * something, lets frames pass and calls ExpectTidy. The stops share one screen and build on each
 * other: many act on the panel that an earlier one left open, so their order matters, and
 * ClearScreen marks where a new chain begins.
 */
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/market/Deals.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "engine/render/world/Camera.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/company/CompanyPanel.h"
#include "screens/hover/HoverCards.h"
#include "screens/hud/Hud.h"
#include "screens/market/MarketPanel.h"
#include "screens/pause/PauseMenu.h"
#include "screens/problems/PenalityPayUI.h"
#include "screens/problems/ProblemsPanel.h"
#include "screens/routes/MyRoutes.h"
#include "screens/support/SupportPanel.h"
#include "screens/tickets/TicketPanel.h"
#include "screens/tutorial/Tutorial.h"
#include "sim/Markup.h"
#include "sim/Presenter.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

/// Opens every panel of a game that has a route, two airplanes and some problems, in one language.
class EveryPanelTest : public GameScreenTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // The language comes before the deals and the problems, so that texts made by them are
        // made in it.
        LocalizationManager::SetLang(GetParam());
        TimeController::instance->UpdateDate();
        // The higher index is bought first, so that index 0 means the same airplane even if a deal
        // takes its entry out of the list.
        flying = deal::Buy(Hub().shopAirplanes.at(2));
        parked = deal::Buy(Hub().shopAirplanes.at(0));
        // The test later reads roads.at(0). A failed assertion here ends SetUp, and googletest
        // then leaves out the test body.
        ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(flying, CityOf("RIX"), CityOf("VNO")));
        MyProblems& inbox = *MyProblems::instance;
        inbox.AddProblem(problem_kind::kLostBaggage, 120'000, 480'000, CityOf("LHR").id, 12, 50);
        inbox.AddProblem(problem_kind::kDearTicket, CityOf("JFK").id, 8, 2.5f, CityOf("LAX").id);
        inbox.ShowAllProblems();
        // Set after the deals, so that their prices do not come off it. Ten digits make a wide
        // text for the panels to fit.
        Hub().myMoney = 1'234'567'890;
        TimeController::instance->speed = 1;
        game.RunSeconds(5);
        // With the clock stopped, the frames run by the stops below do not move the game on.
        TimeController::instance->speed = 0;
    }

    // The language and the name together tell in a failure which stop it was. The frames give what
    // open() started time to settle before the check.
    void Look(const std::string& name, const ui::Action& open, int frames = 15) {
        open();
        game.RunFrames(frames);
        ExpectTidy(fmt::format("{}-{}", GetParam(), name));
    }

    /// What floats over the panels and the globe: notices, the badge of the search for paths, the banner of
    /// route mode, the cards and the hints at the pointer.
    void LookAtWhatFloats() {
        GameUI& screen = *GameUI::instance;
        const engine::Vec2 london = engine::Camera::Main()->WorldToScreenPoint(CityOf("LHR").Position());
        Look("city-card", [&] { driver::MoveTo(london); });
        Look("hint", [] { driver::Hover(*GameUI::instance->Owner().Get<Hud>().btnMeasure); });
        // Takes the pointer off the button, so that its hint does not stay over the notices.
        driver::MoveTo({0, 0});
        Look("notices", [&] {
            Presenter::Current().FullTerminal(CityOf("RIX"));
            Presenter::Current().Post(
                {.text = LocalizationManager::Fill(text::kAirplaneRepaired,
                                                   {{"{airplane}", markup::AirplaneLink(*flying)}}),
                 .airplane = flying});
        });
        // The badge takes itself away as soon as no search is under way.
        Look(
            "banner",
            [&] {
                screen.ShowCreateRoad(LocalizationManager::GetWord(text::kChooseDestination));
                screen.hoverCards->CreateOpenCalculateUI();
            },
            1);
        screen.ShowCreateRoad("");
        screen.ClearScreen();
        // The panel gets 15 frames of its own before the pointer moves, as the text must have its
        // place before it can be hovered.
        Look("city-hint", [&] {
            screen.OpenPanelCity(CityOf("RIX"), true);
            game.RunFrames(15);
            driver::Hover(*CityPanel::instance->textCityClassFlight);
        });
        screen.ClearScreen();
    }

    // One has a route and the other none, so the airplane panel is seen in both states.
    AirplanePtr flying, parked;
};

TEST_P(EveryPanelTest, FitsEveryScreen) {
    GameUI& screen = *GameUI::instance;
    AirplanePanel& airplane = *AirplanePanel::instance;
    Look("globe", [] {});
    for (std::size_t i = 0; i < GameUI::kMainPanelCount; ++i) {
        Look(fmt::format("rail-{}", i), [&] { screen.OpenMainPanel(static_cast<MainPanel>(i)); });
    }
    Look("court", [] { ProblemsPanel::instance->OpenCourt(); });
    // An airplane's link in a problem opens its panel beside the inbox, which then has less room.
    Look("problem-airplane", [&] {
        screen.OpenMainPanel(MainPanel::Problems);
        screen.OpenPanelAirplane(flying, false);
    });
    screen.OpenMainPanel(MainPanel::Company);
    Look("challenges", [] { CompanyPanel::instance->OpenChalenges(); });

    screen.OpenMainPanel(MainPanel::Market);
    // Each tab's cards carry their marks of an offer not yet seen when it is first shown.
    for (const int tab : {MarketPanel::kNew, MarketPanel::kLeasing})
        Look(fmt::format("market-{}", tab), [tab] { MarketPanel::instance->Open(tab); });
    // The second argument is true for airplanes on offer and false for the company's own.
    Look("offer", [&] { screen.OpenPanelAirplane(Hub().shopAirplanes.back(), true); });
    MarketPanel::instance->OpenManufactures();
    Look("order",
         [&] { screen.OpenPanelAirplane(ShopAirplines::instance->airplanesManufacture.back(), true); });
    screen.OpenMainPanel(MainPanel::MyAirplanes);
    Look("parked", [&] { screen.OpenPanelAirplane(parked, false); });
    // Shows the history of the parked airplane, which the stop before left open.
    Look("history", [&] { airplane.BtnHistory(); });
    screen.OpenMainPanel(MainPanel::Routes);
    Look("flying", [&] { screen.OpenPanelAirplane(flying, false); });
    Look("route", [] { MyRoutes::instance->OpenInfo(*Hub().roads.at(0)); });
    Look("tickets", [&] { airplane.tickets->OpenTicket(); });

    screen.ClearScreen();
    Look("city", [&] { screen.OpenPanelCity(CityOf("RIX"), true); });
    // Needs the city panel opened by the stop before.
    Look("terminal", [] { CityPanel::instance->passengers->OpenTerminal(); });
    Look("support", [&] { screen.Owner().Get<SupportPanel>().BtnSupport(); });
    screen.Owner().Get<SupportPanel>().BtnCloseSupport();
    screen.ClearScreen();

    LookAtWhatFloats();

    Tutorial& tutorial = *Tutorial::instance;
    for (const Tutorial::TutItem* lesson :
         {&tutorial.startGameMobile, &tutorial.shop, &tutorial.company, &tutorial.city}) {
        int step = 0;
        Look(fmt::format("lesson-{}-{}", lesson->name, step), [&] { tutorial.Open(*lesson); });
        // The step goes into the name before Next runs: lesson stops count 0, 1, 2 and so on. The
        // loop ends at the step that hides the button, so a lesson whose last step kept it would
        // run forever.
        while (tutorial.btnNext->IsShown())
            Look(fmt::format("lesson-{}-{}", lesson->name, ++step), [&] { tutorial.Next(); });
    }
    // Hidden by hand, so that the last lesson does not cover the stops that follow.
    tutorial.panel->Hide();
    Look("penalty", [] { PenalityPayUI::instance->Open(CityOf("RIX")); });
    Look("pause", [&] { screen.Pause(true); });
    Look("settings", [&] { screen.pauseMenu->OpenSettingsPanel(); });
}

// The key itself becomes the end of the test's name, where googletest takes letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryPanelTest, testing::ValuesIn(LocalizationManager::keys),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace airline
