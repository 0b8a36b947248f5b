/*
 * Carries out the player's deals with airplanes: taking one from the market or ordering it, giving
 * one up, having it repaired and calling it off its route. The conditions of a deal are tested
 * before money or fleet change. The offer itself never joins the fleet; its figures are copied
 * into a new record with an id of its own. Orders and repairs only start a timer here, and
 * ShopAirplines::Update counts it down and ends the work.
 */
#include "company/market/Deals.h"

#include "app/analytics/Achivement.h"
#include "app/analytics/MyAnalytics.h"
#include "app/text/Keys.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"

namespace airline::deal {
namespace {

constexpr int kLegendType = 9193;
constexpr int kBiggestType = 5342;

void PayFor(const Airplane& offer) {
    Hub().Spend(offer.cost);
    engine::AddTo(MyCompany::instance->GetDayValues().buyAirplane, offer.cost);
}

/// Adds a fresh record with the offer's figures to the fleet.
AirplanePtr Enlist(const Airplane& offer) {
    auto airplane = std::make_shared<Airplane>();
    airplane->obj = offer.obj;
    airplane->objID = offer.obj->id;
    airplane->levelLeasing = offer.levelLeasing;
    airplane->cost = offer.cost;
    airplane->year = offer.year;
    airplane->costFly = offer.costFly;
    airplane->costService = offer.costService;
    airplane->timeService = offer.timeService;
    airplane->repair.rangeRepaireDefault = offer.repair.rangeRepaireDefault;
    airplane->repair.costRepaireDefault = offer.repair.costRepaireDefault;
    airplane->repair.timerToRepair = MonthsToHours(offer.repair.rangeRepaireDefault);
    // Draws again while the id is taken. The record joins the fleet after this loop, so its own id
    // cannot count as a clash.
    do {
        airplane->id = engine::Random::Range(0, kIdLimit);
    } while (Hub().IsHasIdAirplane(airplane->id));
    Hub().myAirplanes.push_back(airplane);
    return airplane;
}

void Announce(std::string_view event, const Airplane& offer) {
    Presenter::Current().UpdateMyMoney();
    MyAnalytics::SendEvent(event, {{"name", offer.obj->nameAirplane},
                                   {"cost", std::to_string(offer.cost)},
                                   {"used", offer.isUsed},
                                   {"new", !offer.isUsed},
                                   {"leasing", offer.isLeasing},
                                   {"level", offer.obj->classFlight},
                                   {"my_level", Hub().myLevel()}});
}

AirplanePtr PayOrLeasing(const AirplanePtr& offer) {
    AirplanePtr airplane = Enlist(*offer);
    airplane->isUsed = offer->isUsed;
    airplane->isLeasing = offer->isLeasing;
    std::erase(Hub().shopAirplanes, offer);
    Announce("buy_airplane", *offer);
    return airplane;
}

// Tests and removes in one step. An airplane that is no longer in the fleet gives false, so a
// second sale of the same one earns nothing.
bool Discharge(const AirplanePtr& airplane) {
    return CanPartWith(*airplane) && std::erase(Hub().myAirplanes, airplane) > 0;
}

bool IsParkedAndDue(const Airplane& airplane) {
    return airplane.roadID == 0 && airplane.repair.IsDueSoon();
}

}  // namespace

bool CanAfford(const Airplane& offer) {
    return Hub().myMoney >= offer.cost;
}

bool CanLease(const Airplane& offer) {
    return offer.isLeasing && Hub().myLevel() >= offer.levelLeasing;
}

// Holds its own copy of the pointer, because PayOrLeasing erases the offer from the market and
// still reads it afterwards. A reference to an element of shopAirplanes would not survive that.
AirplanePtr Buy(AirplanePtr offer) {
    // An offer marked both used and leased passes as a sale. One that is marked as leased but not
    // as used has to go through Lease.
    const bool isForSale = !offer->isManufacture && (offer->isUsed || !offer->isLeasing);
    if (!isForSale || !CanAfford(*offer)) return nullptr;
    PayFor(*offer);
    if (offer->obj->id == kLegendType) Achivement::SendEvent("buy_legend", "buy_legend_stat");
    if (offer->obj->id == kBiggestType) Achivement::SendEvent("buy_big", "buy_big_stat");
    return PayOrLeasing(offer);
}

// The level is the only hurdle: no money is checked or spent here.
AirplanePtr Lease(AirplanePtr offer) {
    return CanLease(*offer) ? PayOrLeasing(offer) : nullptr;
}

AirplanePtr Order(AirplanePtr offer) {
    if (!offer->isManufacture || !CanAfford(*offer)) return nullptr;
    // The field holds months, not money, and sets the timer below. It is worked out before Enlist
    // adds the new airplane, so an order does not lengthen its own wait.
    offer->costManufacture = BuildMonths(*offer);
    PayFor(*offer);
    AirplanePtr airplane = Enlist(*offer);
    airplane->isShowNew = true;
    airplane->isManufacture = true;
    airplane->defaultManufacture = static_cast<float>(offer->costManufacture * kHoursPerMonth);
    airplane->timerManufacture = airplane->defaultManufacture;
    Announce("manufacture_airplane", *offer);
    return airplane;
}

// The percentage applies once for each open order. With 6 months, an index of 10 and two open
// orders, the delay is 6 * 20 / 100 = 1.2, and the result 6 + 1 = 7. Both parts are truncated
// separately, so their fractions never add up to another month.
int BuildMonths(const Airplane& offer) {
    const float months = offer.obj->monthManufacture;
    const auto openOrders =
        static_cast<float>(Hub().GetAirplanesManufacterd(offer.obj->nameManufacture).size());
    const float delay = months * (static_cast<float>(Hub().percentManufactureIndex) * openOrders) / 100;
    return engine::Add(engine::Truncate(months), engine::Truncate(delay));
}

bool IsInWorkshop(const Airplane& airplane) {
    return airplane.isManufacture || airplane.repair.isRepairing;
}

// Damage counts even while the airplane has a road, but a regular repair falls due only once it is
// parked.
bool AwaitsRepair(const Airplane& airplane) {
    return !IsInWorkshop(airplane) && (airplane.repair.isBroken || IsParkedAndDue(airplane));
}

bool CanTakeRoute(const Airplane& airplane) {
    return airplane.path.empty() && !IsInWorkshop(airplane) && !AwaitsRepair(airplane);
}

bool CanPartWith(const Airplane& airplane) {
    return airplane.roadID == 0 && !IsInWorkshop(airplane);
}

// The lease is tested first because Discharge already takes the airplane out of the fleet. The
// pointer is a copy, so the cost can still be read after that.
bool Sell(AirplanePtr airplane) {
    if (airplane->isLeasing || !Discharge(airplane)) return false;
    Hub().Earn(airplane->cost);
    engine::AddTo(MyCompany::instance->GetDayValues().revenueValue, airplane->cost);
    Presenter::Current().UpdateMyMoney();
    return true;
}

bool Return(AirplanePtr airplane) {
    return airplane->isLeasing && Discharge(airplane);
}

Money RegularRepairPrice(const Airplane& airplane) {
    return airplane.isLeasing ? 0 : airplane.repair.costRepaireDefault;
}

// Damage takes precedence: a leased airplane that is broken costs its priceRepair, while its
// regular repair costs 0.
Money RepairPrice(const Airplane& airplane) {
    return airplane.repair.isBroken ? airplane.repair.priceRepair : RegularRepairPrice(airplane);
}

// A repair that costs nothing is allowed even when the balance is below zero, which the comparison
// alone would refuse.
bool CanPayForRepair(const Airplane& airplane) {
    const Money price = RepairPrice(airplane);
    return price == 0 || Hub().myMoney >= price;
}

void PlanRepair(Airplane& airplane) {
    if (IsInWorkshop(airplane) || !IsParkedAndDue(airplane)) return;
    airplane.repair.timerRepaireMaxTime = MonthsToHours(airplane.obj->maxTimeRepaire);
    airplane.repair.timerRepaire = airplane.repair.timerRepaireMaxTime;
}

bool Repair(Airplane& airplane) {
    if (!AwaitsRepair(airplane) || !CanPayForRepair(airplane)) return false;
    // Has to come before isRepairing is set, since PlanRepair does nothing for an airplane in the
    // workshop. One that is broken but not due keeps the repair time it already has.
    PlanRepair(airplane);
    const Money price = RepairPrice(airplane);
    Hub().Spend(price);
    engine::AddTo(MyCompany::instance->GetDayValues().repair, price);
    airplane.repair.isRepairing = true;
    Presenter::Current().UpdateMyMoney();
    return true;
}

// Gives false when there is no route or the airplane is already leaving it, so the history gets
// one line for each departure from a route.
bool TakeOffRoute(const AirplanePtr& airplane) {
    auto& state = airplane->tempValues;
    if (airplane->path.empty() || state.isTakeOff) return false;
    state.isTakeOff = true;
    airplane->AddHistory(text::kTakenOffRoute);
    Hub().AddToRoadFix(airplane, state.isTakeOff);
    return true;
}

}  // namespace airline::deal
