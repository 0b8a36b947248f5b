/*
 * Moves the builds and repairs of the fleet forward with game time, and posts a message when one
 * is done. The timers were started by deal::Order and deal::Repair.
 */
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/market/ShopAirplines.h"
#include "sim/GameController.h"
#include "sim/Markup.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

void Tell(std::string_view key, const AirplanePtr& airplane) {
    Presenter::Current().Post(
        {.text = LocalizationManager::Fill(key, {{"{airplane}", markup::AirplaneLink(*airplane)}}),
         .sprite = engine::Sprite::File(airplane->obj->sprite),
         .airplane = airplane});
}

void FinishRepair(const AirplanePtr& airplane) {
    Airplane::Repair& repair = airplane->repair;
    repair.isRepairing = false;
    repair.isBroken = false;
    // The wait for the next regular repair starts over in full, also after a repair of damage.
    repair.timerToRepair = MonthsToHours(repair.rangeRepaireDefault);
    engine::log::Info("repaired airplane");
    Tell(text::kAirplaneRepaired, airplane);
}

}  // namespace

void ShopAirplines::Update() {
    const float hours = TimeController::instance->deltaTime;
    // The fleet is walked in place, so nothing called from here may add or remove airplanes.
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        if (airplane->isManufacture) {
            airplane->timerManufacture -= hours;
            // Strictly below zero: a timer that lands on exactly 0 ends at the next update.
            if (airplane->timerManufacture < 0) Deliver(airplane);
        }
        if (airplane->repair.isRepairing) {
            airplane->repair.timerRepaire -= hours;
            if (airplane->repair.timerRepaire < 0) FinishRepair(airplane);
        }
    }
}

void ShopAirplines::Deliver(const AirplanePtr& airplane) const {
    airplane->isManufacture = false;
    // An empty function would throw when called, so it is tested first and counts as a closed
    // list.
    if (!isFleetListOpen || !isFleetListOpen()) airplane->isShowNew = false;
    Tell(text::kAirplaneDelivered, airplane);
}

}  // namespace airline
