// How a city sends its airplanes off, and takes them off their routes.
#include "app/Utils.h"
#include "company/books/MyCompany.h"
#include "company/storms/HuricaneController.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/AirplanesDeparture.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

// Has to differ from 0, which MustHold takes as a storm that is already at the city.
constexpr float kNoStorm = -1;
/// Game hours by which a flight has to arrive ahead of a storm.
constexpr float kStormMargin = 2.5f;
constexpr float kTimerInFlight = -1000;
constexpr int kBrokenContractPercent = 30;

float HoursUntilStorm(const City& city) {
    const auto* hit = HuricaneController::instance->GetHitCityHuricane(city.id);
    return hit ? hit->timeToHit : kNoStorm;
}

bool HasBadWeather(const City& city) {
    return city.saved.isWind || city.saved.isSnow;
}

// Each city keeps its own contract, so the caller asks once in each direction. A contract worth
// 1000 costs 1300: the sum itself and a fine of 300. The percentage is multiplied before it is
// divided, so that integer division does not drop small sums.
void ChargeBrokenContract(const City* city, const City* partner) {
    if (!city || !partner) return;
    const CitySave::Support& contract = city->saved.support;
    if (!contract.IsRunningWith(partner->id) || contract.money < 1) return;
    const Money fine = engine::Multiply(contract.money, kBrokenContractPercent) / 100;
    PayPenalty(&MyCompany::LawyerStat::valuePenalitySupport, engine::Add(contract.money, fine));
}

}  // namespace

// Deals with one airplane per call, the one that has been ready longest. The sort is stable, so
// airplanes with equal timers keep their order, and if even the first has time left, none is
// ready.
void City::DepartureAirplane() {
    if (airplanes.empty()) return;
    std::ranges::stable_sort(airplanes, {},
                             [](const AirplanePtr& parked) { return parked->tempValues.timerToStartFlight; });
    // A copy of the pointer, since parking changes below may erase the list entry it came from.
    const AirplanePtr airplane = airplanes.front();
    if (airplane->tempValues.timerToStartFlight >= 0) return;

    LineRoad* route = Hub().GetRoadById(airplane->roadID);
    if (!route) {
        TakeOffAirplaneFromRoute(*airplane);
        return engine::log::Info("Return airplane to hangar from departure city");
    }
    // A parked airplane still has the city where it landed as its destination, and that is where
    // the next flight starts.
    const int originId = airplane->destinationCityID;
    if (originId != route->saved.startCity && originId != route->saved.endCity) {
        return MendStrayAirplane(airplane, *route);
    }

    const City& origin = Hub().CityAt(originId);
    if (MustHold(*airplane, *route, route->OtherEnd(origin))) {
        // A held airplane waits a whole service time before it is looked at again. It pays for
        // parking all the same, because the charge below follows both branches.
        airplane->tempValues.timerToStartFlight = airplane->timeService;
        route->Active(false);
    } else {
        Release(airplane, *route, origin);
    }
    ChargeParking(*airplane);
}

void City::MendStrayAirplane(const AirplanePtr& airplane, LineRoad& route) {
    airplane->destinationCityID = route.OtherEnd(*this).id;
    Unpark(airplane->id);
    Hub().AddToRoadFix(airplane);
    if (Contains(route.saved.airplanes, airplane->id)) return;
    // The route does not list the airplane, so its id is first struck from every road; otherwise
    // two routes could claim it.
    for (const auto& other : Hub().roads) std::erase(other->saved.airplanes, airplane->id);
    route.saved.airplanes.push_back(airplane->id);
}

bool City::MustHold(const Airplane& airplane, const LineRoad& route, const City& destination) const {
    const float flightHours = route.saved.distance * Utils::CooficientRealWorld / airplane.obj->speedReal;
    const float stormAhead = HoursUntilStorm(destination);
    // A flight of 6 hours is held if the storm reaches the destination within 8.5 hours. The test
    // against kNoStorm must come first, because -1 would pass the comparison that follows.
    if (stormAhead != kNoStorm && stormAhead <= flightHours + kStormMargin) return true;
    // At this end a storm holds the airplane only once it has arrived, while wind or snow at
    // either end is enough.
    return HoursUntilStorm(*this) == 0 || HasBadWeather(*this) || HasBadWeather(destination);
}

void City::Release(const AirplanePtr& airplane, LineRoad& route, const City& origin) {
    auto path = route.PathFrom(origin);
    // Both points are read before the path is moved into the airplane, and the path needs at least
    // two of them.
    const engine::Vec3 runway = path.at(0).BrellVector();
    const engine::Vec3 climb = FindPoint(runway, path.at(1).BrellVector());
    airplane->path = std::move(path);
    airplane->departureCityID = origin.id;
    airplane->destinationCityID = route.OtherEnd(origin).id;
    ObjectInScene::Airplane::Launch(airplane, runway).airplane = airplane;

    airplane->tempValues.position = climb;
    airplane->tempValues.timerToStartFlight = kTimerInFlight;
    Unpark(airplane->id);
    // Existing tickets are kept, so fares that were already set survive the departure.
    if (airplane->tempValues.tickets.empty()) TicketCreate(*airplane, route);
    airplane->ProvideSeats();
    route.Active(true);

    // Seating is left to AirplanesDeparture::ServeCities, which takes the airplane out of this
    // slot and reads the destination beside it.
    airplaneThreadDeparture = airplane;
    destinationIDThread = airplane->destinationCityID;
    AirplanesDeparture::instance->hasWork = true;
}

void City::ChargeParking(Airplane& airplane) {
    const AirplanePlorvant& type = *airplane.obj;
    // Service time is not charged as long as the departure interval is longer: with an interval of
    // 6 hours and a service of 2, 4 hours are paid. With an interval of 2 and a service of 3, the
    // 3 service hours are paid instead. At a rate of 50 and level 1, 4 hours cost 400.
    const float idle = saved.departureTime - type.timeToService;
    const float hours = idle > 0 ? idle : type.timeToService;
    const Money charge =
        Money{engine::Truncate(hours * static_cast<float>(costParking.at(type.classFlight)))} * (level + 1);
    Hub().Spend(charge);
    // Parking counts as lost revenue, and saved games hold it with this sign in the airplane's spending too.
    engine::SubtractFrom(MyCompany::instance->GetDayValues().revenueValue, charge);
    engine::SubtractFrom(airplane.tempValues.allFlySpend, charge);
    // The fuel price is fixed here, and FlightCost uses it on landing, so a change during the
    // flight does not alter the cost.
    airplane.tempValues.indexFuel = Hub().indexFuel;
    engine::AddTo(saved.expenses.departureAirplane, charge);
    engine::AddTo(saved.expenses.serviceAirplane, engine::Truncate(costService));
}

void City::TicketCreate(Airplane& airplane, const LineRoad& route) {
    const auto [outbound, inbound] = Hub().GetPriceTicket(route, airplane);
    // Tickets are keyed by the city the flight leaves from, which is how landing looks them up.
    airplane.tempValues.tickets = {{route.saved.startCity, outbound}, {route.saved.endCity, inbound}};
}

void City::TakeOffAirplaneFromRoute(Airplane& airplane) {
    // The three ids are cleared as they are read, and the lookups may find nothing, hence the null
    // checks below.
    City* origin = Hub().GetCityById(std::exchange(airplane.departureCityID, 0));
    City* destination = Hub().GetCityById(std::exchange(airplane.destinationCityID, 0));
    LineRoad* route = Hub().GetRoadById(std::exchange(airplane.roadID, 0));
    airplane.tempValues.isTakeOff = false;
    airplane.path.clear();
    // This city may also be the origin or the destination; unparking twice changes nothing.
    for (City* city : {this, origin, destination}) {
        if (city) city->Unpark(airplane.id);
    }
    if (route) std::erase(route->saved.airplanes, airplane.id);
    if (const auto notify = airplane.tempValues._actionTakeOffRoad) notify(airplane);
    airplane.StartRouteAfresh();
    // Everything below concerns a route that has just lost its last airplane.
    if (!route || !route->saved.airplanes.empty()) return;

    route->Disconnect();
    for (City* end : {&route->startCity(), &route->endCity()}) {
        if (end->IsRecovering()) end->saved.penalityHuricane = true;
    }
    // The route is only queued here; the next Update deletes it.
    roadDelete.emplace_back(route);
    ChargeBrokenContract(origin, destination);
    ChargeBrokenContract(destination, origin);
}

}  // namespace airline
