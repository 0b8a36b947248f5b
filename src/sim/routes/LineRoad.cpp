/*
 * Turns a saved route record into a working route: its cities, its airplanes, its path in either
 * direction and the sums of what the airplanes earn. Cities and airplanes are stored as ids in
 * `saved` and looked up in the hub on each call. After a load, _Load draws the route and hands its
 * airplanes in turn to Restore, which relaunches those that were flying.
 */
#include "sim/routes/LineRoad.h"

#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/save/Records.h"

namespace airline {
namespace {

constexpr std::size_t kFewestPointsOfArc = 3;

// The saved point must be an index into the path: with 10 points, 0 to 9 pass, and with an empty
// path none does. Adding the three coordinates tests them together, because an infinity or a NaN
// in one of them carries into the sum.
bool CanResume(const Airplane& airplane) {
    const auto isFinite = [](const SerializableVector3& point) {
        return std::isfinite(point.x + point.y + point.z);
    };
    const int point = airplane.tempValues.currentPoint;
    return point >= 0 && point < engine::Count(airplane.path) && isFinite(airplane.tempValues.position) &&
           std::ranges::all_of(airplane.path, isFinite) && Hub().GetCityById(airplane.destinationCityID) &&
           Hub().GetCityById(airplane.departureCityID);
}

}  // namespace

City& LineRoad::startCity() const {
    return Hub().CityAt(saved.startCity);
}

City& LineRoad::endCity() const {
    return Hub().CityAt(saved.endCity);
}

// A city that is not on the route at all gets the start city, so the caller must pass one of the
// two ends.
City& LineRoad::OtherEnd(const City& city) const {
    return city.id == saved.startCity ? endCity() : startCity();
}

// The list is built afresh on each call, so a caller can loop over it while `saved.airplanes`
// changes.
std::vector<AirplanePtr> LineRoad::Airplanes() const {
    std::vector<AirplanePtr> assigned;
    for (const int airplaneId : saved.airplanes) {
        if (AirplanePtr airplane = Hub().GetAirplaneById(airplaneId)) assigned.push_back(std::move(airplane));
    }
    return assigned;
}

std::vector<SerializableVector3> LineRoad::PathFrom(const City& origin) const {
    if (origin.id == saved.startCity) return saved.path;
    return {saved.path.rbegin(), saved.path.rend()};
}

Money LineRoad::GetProfit(bool writeLastValue) {
    const Money profit =
        SumOf(Airplanes(), [](const AirplanePtr& one) { return one->tempValues.allFlyProfit; });
    if (writeLastValue) saved.lastProfit = profit;
    return profit;
}

Money LineRoad::GetProfitInWeek() const {
    return SumOf(Airplanes(), [](const AirplanePtr& one) { return one->tempValues.GetStat_Profit(); });
}

// A leased airplane counts with its `cost` taken off, an owned one in full: a profit of 500 with a
// cost of 120 gives 380 when leased.
Money LineRoad::GetProfitInWeekWithLeasing() const {
    return SumOf(Airplanes(), [](const AirplanePtr& one) {
        return engine::Subtract(one->tempValues.GetStat_Profit(), one->isLeasing ? one->cost : 0);
    });
}

bool LineRoad::isLeasingAnyAirplanes() const {
    return std::ranges::any_of(Airplanes(), &Airplane::isLeasing);
}

std::int64_t LineRoad::GetTrafficPassangers() const {
    return SumOf(Airplanes(),
                 [](const AirplanePtr& one) { return std::int64_t{one->tempValues.allFlyPassangers}; });
}

void LineRoad::Active(bool active) {
    GlobePresenter::Current().ColorRoad(*this, active);
}

void LineRoad::SetFilter(int /*level*/, bool value) {
    GlobePresenter::Current().ShowRoad(*this, value);
}

void LineRoad::Draw() {
    Owner().name = startCity().cityName + "_" + endCity().cityName;
    GlobePresenter::Current().DrawRoad(*this);
}

void LineRoad::Disconnect() const {
    for (City* city : {&startCity(), &endCity()}) {
        const int otherId = OtherEnd(*city).id;
        std::erase(city->saved.citiConnections, otherId);
        std::erase(city->saved.allConnectionsRoad, otherId);
    }
}

// The hub is told first, while the route is still in its list and can name its cities. Destroying
// the owner comes last because this component belongs to it.
void LineRoad::Delete() {
    Hub().DeleteRoad(startCity(), endCity(), true);
    std::erase(Hub().roads, this);
    Owner().Destroy();
}

engine::Routine LineRoad::_Load() {
    // A failure to draw is contained here, so the flights still get their turn.
    engine::Guarded([this] { Draw(); });
    for (const AirplanePtr& airplane : Airplanes()) {
        if (airplane->roadID == 0 && saved.path.size() < kFewestPointsOfArc) {
            co_await DropAsBroken(airplane->id);
            break;
        }
        bool wasAirborne = false;
        // If Restore throws, `wasAirborne` stays false and the loop goes on to the next airplane
        // without waiting for a frame.
        engine::Guarded([&] { wasAirborne = Restore(airplane); });
        if (wasAirborne) co_await engine::EndOfFrame();
    }
    // The callback is emptied before it is called, so a later load does not run it a second time.
    if (_action) std::exchange(_action, {})();
}

engine::Routine LineRoad::DropAsBroken(int airplaneId) {
    co_await engine::Frames(2);
    engine::log::Info("Delete road");
    Disconnect();
    std::erase(saved.airplanes, airplaneId);
    Delete();
}

bool LineRoad::Restore(const AirplanePtr& airplane) const {
    City& start = startCity();
    City& end = endCity();
    // An airplane listed in both cities stays in the start city. Unpark runs only when the start
    // city has it, so one parked at the end city alone is left there.
    if (start.IsParked(airplane->id) && end.Unpark(airplane->id)) {
        engine::log::Info("city copy airplane in {} and {}", start.cityName, end.cityName);
    }
    if (!airplane->IsAirborne() || airplane->roadID != id()) return false;
    // A flight that cannot be resumed is noted as damage and loses its saved position instead of
    // being launched.
    if (!CanResume(*airplane)) {
        NoteDamagedRecord(fmt::format("the flight of airplane {} cannot be resumed", airplane->id));
        airplane->tempValues.position = {};
        return false;
    }

    const Airplane::TempValues& flight = airplane->tempValues;
    auto& flying = ObjectInScene::Airplane::Launch(airplane, flight.position.BrellVector());
    flying.parent->transform.localRotation = engine::FromEuler(flight.rotationParent.BrellVector());
    // Launch is given only the position, so the rotation and the next point are copied over for
    // the flight to go on from where it was saved.
    flying.currentPoint = flight.currentPoint;
    // An airplane in the air must not be parked as well, so it is taken out of both cities.
    for (City* city : {&start, &end}) {
        if (city->Unpark(airplane->id)) engine::log::Info("city copy airplane: {}", city->cityName);
    }
    return true;
}

}  // namespace airline
