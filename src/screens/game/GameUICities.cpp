/*
 * Carries out the hub's requests about cities and routes through the city panel, the routes, the
 * support panel and the globe's camera. Closing comes in two strengths: CloseCityDetails takes off
 * what lies over the city panel before the panel itself, while HideCityAndRouteDetails takes
 * everything down at once for ClearScreen.
 */
#include "app/analytics/MyAnalytics.h"
#include "globe/camera/RotateCamera.h"
#include "globe/view/MapTarget.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/game/GameUI.h"
#include "screens/routes/MyRoutes.h"
#include "screens/support/SupportPanel.h"
#include "sim/city/City.h"

namespace airline {

void GameUI::OpenPanelCity(City& city, bool startUpdate) {
    // The routes can lie over the city panel and would cover the city that is about to open.
    CloseCityDerections();
    CityPanel::instance->OpenPanelCity(city, startUpdate);
}

void GameUI::ClosePanelCity() {
    CityPanel::instance->ClosePanelCity();
}

void GameUI::BtnCityShow(City& city) {
    MapTarget::instance->ShowAt(city.Position());
    RotateCamera::instance->ToTarget(&city.GetTransform());
    ClearScreen();
    MyAnalytics::SendEvent("btn_city_show_on_map");
}

void GameUI::CloseTerminal() {
    CityPanel::instance->passengers->CloseTerminal();
}

void GameUI::CloseCityDerections() {
    MyRoutes::instance->Close();
}

void GameUI::CloseRouteDetails() {
    if (MyRoutes::instance->panelInfo->IsShown()) MyRoutes::instance->CloseInfo();
}

void GameUI::CloseCityDetails() {
    // All three are read before anything closes. With the terminal up, the first call closes the
    // terminal and a second one the panel; read afterwards, both would go at once.
    const bool showsTerminal = CityPanel::instance->passengers->panelTerminal->IsShown();
    const bool showsDirections = MyRoutes::instance->IsLaidOver();
    const bool showsSupport = SupportPanel::instance->panelSupport->IsShown();
    if (showsTerminal) CloseTerminal();
    if (showsDirections) CloseCityDerections();
    if (showsSupport) SupportPanel::instance->BtnCloseSupport();
    if (!showsTerminal && !showsDirections && !showsSupport) ClosePanelCity();
}

void GameUI::HideCityAndRouteDetails() {
    CityPanel::instance->Hide();
    MyRoutes::instance->panelInfo->Hide();
    CloseCityDerections();
}

}  // namespace airline
