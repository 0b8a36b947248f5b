#include "screens/game/GameUI.h"

namespace airline {

void GameUI::OpenPanelAirplane(const AirplanePtr& /*airplane*/, bool /*isShop*/) {}
void GameUI::ShopAirplanes(bool /*value*/) {}
void GameUI::BtnCloseCreateRoad() {}
void GameUI::CloseTicket() {}
void GameUI::CloseChart() {}
void GameUI::CloseAirplaneDetails() {}
void GameUI::HideAirplanePanel() {}

}  // namespace airline
