/*
 * Carries out the hub's requests about airplanes through the airplane panel and the market, and
 * ends route mode when its banner is closed.
 */
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/game/GameUI.h"
#include "screens/market/MarketPanel.h"

namespace airline {

void GameUI::OpenPanelAirplane(const AirplanePtr& airplane, bool isShop) {
    AirplanePanel::instance->OpenPanelAirplane(airplane, isShop);
}

void GameUI::ShopAirplanes(bool value) {
    MarketPanel& market = *MarketPanel::instance;
    market.panelShopAirplanes->Show(value);
    market.Open(market.currentPanel);
}

void GameUI::BtnCloseCreateRoad() {
    // The empty text hides the banner. As long as that is shown, GoBack takes a cancel as meant
    // for route mode.
    ShowCreateRoad("");
    HideAirplanePanel();
    currentAirplane = nullptr;
    raycastCamera->MakeRoad(false, nullptr);
}

void GameUI::CloseTicket() {
    AirplanePanel::instance->tickets->panelTickets->Hide();
    PlaySound();
}

void GameUI::CloseChart() {
    AirplanePanel::instance->panelChartAirplane->Hide();
    PlaySound();
}

void GameUI::CloseAirplaneDetails() {
    AirplanePanel& panel = *AirplanePanel::instance;
    // With no sheet open the panel's own close button is clicked, so a cancel does the same as the
    // button. The sound below is for the sheets alone.
    if (!panel.ShowsSheet()) return panel.btnAirplaneClose->Click();
    panel.CloseSheets();
    PlaySound();
}

void GameUI::HideAirplanePanel() {
    AirplanePanel::instance->Close();
}

}  // namespace airline
