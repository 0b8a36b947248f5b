/*
 * Answers the calls that the simulation and the globe's controls make on their presenter
 * interfaces, mostly by handing them to the component that owns the panel in question. Awake
 * registers this object with both interfaces, and calls arrive through them from then on. The
 * components are reached through their static instances, which must be set before a call needs
 * them. PrebuildLists is the exception to plain forwarding: it opens several panels unseen, one
 * after another.
 */
#include "screens/game/ScreenPresenter.h"

#include "app/text/StringExtensions.h"
#include "screens/cities/AllCities.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/city/TerminalNotices.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/game/GameUI.h"
#include "screens/hover/HoverCards.h"
#include "screens/notices/LeftMessageControl.h"
#include "screens/pause/PauseMenu.h"
#include "screens/problems/PenalityPayUI.h"
#include "screens/problems/ProblemsPanel.h"
#include "screens/routes/MyRoutes.h"
#include "screens/tutorial/Tutorial.h"
#include "sim/GameController.h"

namespace airline {
namespace {

GameUI& Screen() {
    return *GameUI::instance;
}

// Runs a panel's open action while the panel is shown but fully transparent, so its content is
// built without the player seeing it. The parameters are taken by value, so the coroutine owns
// them while it is suspended.
engine::Routine OpenUnseen(ui::Ref<> panel, ui::Action open) {
    panel->opacity = 0;
    panel->Show();
    open();
    co_await engine::Seconds(0.5);
    // The panel is hidden before its opacity comes back, just as the opacity went to 0 before
    // Show. In the other order it could flash up.
    panel->Hide();
    panel->opacity = 1;
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
}

}  // namespace

void ScreenPresenter::Awake() {
    MakeCurrent();
    ControlsPresenter::Connect(*this, *this);
}

void ScreenPresenter::UpdateMyMoney() {
    Screen().textMyMoney->SetText(StringExtensions::ToUSD(Hub().myMoney));
    // The qualified name runs the base's own part. A plain call would come back to this override
    // and never end.
    Presenter::UpdateMyMoney();
}

void ScreenPresenter::Post(const Notice& notice) {
    // An airplane with id 512 becomes the link "airplane_512". OpenLink looks the id up at the
    // click, so a notice that outlives its airplane opens nothing.
    const auto openAirplane = [](int id) { Screen().OpenLink(fmt::format("airplane_{}", id)); };
    LeftMessageControl& feed = *LeftMessageControl::instance;
    LeftMessageItem& item = notice.airplane ? feed.Create(notice.text, notice.sprite, notice.airplane, true,
                                                          true, false, openAirplane)
                                            : feed.Create(notice.text, notice.sprite, true, true, false, {});
    item.timeToClose = notice.timeToClose;
}

void ScreenPresenter::RefreshAirplanePanel(const AirplanePtr& airplane) {
    // Opening again is what refreshes the panel. Without these tests an update of some airplane
    // would bring up a panel that was closed, or replace the airplane the player is looking at.
    if (Screen().panelAirplane && Screen().panelAirplane->IsShown() && Screen().currentAirplane == airplane) {
        Screen().OpenPanelAirplane(airplane, false);
    }
}

void ScreenPresenter::FullTerminal(City& city) {
    // The namespace picks the free function; the bare name would find this member and recurse.
    airline::FullTerminal(city);
}

void ScreenPresenter::RemovePanelFullTerminal(City& city) {
    airline::RemovePanelFullTerminal(city);
}

void ScreenPresenter::RouteDeleted() {
    MyRoutes::instance->UpdateInfo();
}

void ScreenPresenter::CreateOpenCalculateUI() {
    Screen().hoverCards->CreateOpenCalculateUI();
}

engine::Routine ScreenPresenter::PrebuildLists() {
    AllCities& cities = *AllCities::instance;
    // The flag stays up for the whole unseen opening, because the co_await returns only when
    // OpenUnseen has hidden the panel again.
    cities.isStartOpen = true;
    co_await OpenUnseen(cities.panelCities, [&] { cities.OpenPanelCities(); });
    cities.isStartOpen = false;
    co_await OpenUnseen(MyAirplanes::instance->panelMyAirplanes,
                        [] { MyAirplanes::instance->BtnMyAirplanes(true); });
    co_await OpenUnseen(MyRoutes::instance->panel, [] { MyRoutes::instance->Open(); });
    co_await OpenUnseen(ProblemsPanel::instance->panel, [] { ProblemsPanel::instance->Open(); });
    // The action creates just the passenger list, since opening the city panel properly takes a
    // city.
    co_await OpenUnseen(Screen().panelCity, [] { CityPanel::instance->passengers->CityPassengersCreate(); });
}

bool ScreenPresenter::IsTutorialOpen() const {
    return Tutorial::instance->panel->IsShown();
}

bool ScreenPresenter::IsOpenAnyPanel() const {
    return Screen().IsOpenAnyPanel();
}

bool ScreenPresenter::IsPauseOpen() const {
    return Screen().pauseMenu->panelPause->IsShown();
}

void ScreenPresenter::PanelMessage(std::string_view text, bool localization) {
    Screen().PanelMessage(text, localization);
}

void ScreenPresenter::ShowCreateRoad(std::string_view text) {
    Screen().ShowCreateRoad(text);
}

void ScreenPresenter::OpenRoulete(std::string_view distance, City* from, City* to) {
    Screen().hoverCards->OpenRoulete(distance, from, to);
}

void ScreenPresenter::OpenSmallPanelCity(City* city) {
    Screen().OpenSmallPanelCity(city);
}

void ScreenPresenter::OpenPanelCity(City& city) {
    Screen().OpenPanelCity(city, true);
}

void ScreenPresenter::CloseRoutes() {
    MyRoutes::instance->Close();
}

void ScreenPresenter::OpenPenalty(City& city) {
    PenalityPayUI::instance->Open(city);
}

}  // namespace airline
