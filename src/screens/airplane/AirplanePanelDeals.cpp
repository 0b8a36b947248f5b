/*
 * Carries out the buttons of the airplane panel. Each deal is attempted by a function in the deal
 * namespace, and the screen moves on only if that reports success, so a refused deal leaves the
 * panel as it was. Purchases share AfterPurchase, and sales and returns share AfterParting; the
 * route buttons hand over to the route builder or wait for the airplane to leave.
 */
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/market/Deals.h"
#include "engine/scene/Time.h"
#include "globe/camera/RotateCamera.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/fleet/FlyingAirplane.h"

namespace airline {
namespace {

constexpr float kHighlightSeconds = 2;

// Returns the pointer by value, so a caller's copy stays valid when the screen turns to another
// airplane.
AirplanePtr Current() {
    return GameUI::instance->currentAirplane;
}

}  // namespace

void AirplanePanel::BtnBuyAirplane() {
    if (deal::Buy(Current())) AfterPurchase();
}

void AirplanePanel::BtnLeasing() {
    if (deal::Lease(Current())) AfterPurchase();
}

void AirplanePanel::BtnOrderManufacture() {
    if (deal::Order(Current())) AfterPurchase();
}

void AirplanePanel::AfterPurchase() {
    GameUI::instance->ShopAirplanes(true);
    Close();
}

void AirplanePanel::BtnSellAirplane() {
    if (deal::Sell(Current())) AfterParting(Current());
}

void AirplanePanel::BtnLeasingOff() {
    if (deal::Return(Current())) AfterParting(Current());
}

void AirplanePanel::AfterParting(const AirplanePtr& airplane) {
    GameUI& screen = *GameUI::instance;
    Close();
    // The route builder may still hold the airplane that has just gone, so its unfinished route is
    // closed.
    if (screen.raycastCamera->airplane == airplane) screen.BtnCloseCreateRoad();
    if (!screen.IsOpen(MainPanel::Routes)) screen.OpenMainPanel(MainPanel::MyAirplanes);
    // Sent last, so that listeners find the panels already switched.
    airplaneLeftFleet.Emit();
}

void AirplanePanel::BtnRepaire() {
    SoundManager::PlayClick();
    if (!deal::Repair(*Current())) return;
    GameUI::instance->OpenMainPanel(MainPanel::MyAirplanes);
}

void AirplanePanel::BtnToRoad() {
    GameUI& screen = *GameUI::instance;
    // Taken before the screen is cleared, so the rest does not depend on what clearing does to the
    // current airplane.
    const AirplanePtr airplane = Current();
    screen.ClearScreen();
    airplane->tempValues.allFly = 0;
    screen.raycastCamera->MakeRoad(true, airplane);
    screen.ShowCreateRoad(LocalizationManager::GetWord(text::kChooseStartCity));
}

void AirplanePanel::BtnTakeOffRoadRoad() {
    const AirplanePtr airplane = Current();
    if (!deal::TakeOffRoute(airplane)) return;
    // Runs later, when the airplane really leaves its route. It captures nothing, so it does not
    // depend on this panel, and it checks that the list exists before flagging it for an update.
    // Clearing itself at the end makes it run once.
    airplane->tempValues._actionTakeOffRoad = [](Airplane& leaving) {
        if (MyAirplanes::instance) MyAirplanes::instance->takeOffRoadUpdateUIAirplane = true;
        leaving.tempValues._actionTakeOffRoad = nullptr;
    };
    // Swaps the button for the waiting text at once.
    ShowDeals(*airplane);
}

void AirplanePanel::BtnAirplaneShow() {
    const int id = Current()->id;
    StartRoutine(_Highlight(id));
    if (auto* flying = Hub().GetAirplaneInRouteById(id)) {
        RotateCamera::instance->ToTarget(&flying->GetTransform());
    }
    GameUI::instance->ClearScreen();
}

// Takes the id and looks the airplane up again in each frame, because it may land or vanish
// between two frames; a kept pointer could then dangle. A frame without it is skipped, but the
// time still runs. With frames of 0.02 seconds the loop makes about 100 passes.
engine::Routine AirplanePanel::_Highlight(int airplaneId) {
    float left = kHighlightSeconds;
    while (left > 0) {
        if (auto* flying = Hub().GetAirplaneInRouteById(airplaneId)) flying->ShowActive(true);
        co_await engine::EndOfFrame();
        left -= engine::Time::Delta();
    }
}

}  // namespace airline
