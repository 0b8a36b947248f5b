#include "screens/game/GameUI.h"

namespace airline {

void GameUI::OpenPanelCity(City& /*city*/, bool /*startUpdate*/) {}
void GameUI::ClosePanelCity() {}
void GameUI::BtnCityShow(City& /*city*/) {}
void GameUI::CloseTerminal() {}
void GameUI::CloseCityDerections() {}
void GameUI::CloseRouteDetails() {}
void GameUI::CloseCityDetails() {}
void GameUI::HideCityAndRouteDetails() {}

}  // namespace airline
