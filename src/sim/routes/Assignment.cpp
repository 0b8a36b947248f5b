// How the hub makes routes and puts airplanes on them.
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

constexpr int kRoadIdLimit = 99999;

}  // namespace

LineRoad& GameController::AddRoad(LineRoadSave record) {
    auto& road = prefabRoad.Instantiate(*parentRoad).Get<LineRoad>();
    road.saved = std::move(record);
    roads.emplace_back(road);
    return road;
}

// The path must run from `start` to `end`, since PathFrom takes the stored order as the one seen
// from the start city. The new route has no airplanes yet; PutOnRoad adds them.
LineRoad& GameController::CreateRoad(const City& start, const City& end, std::span<const engine::Vec3> path) {
    LineRoadSave record{.startCity = start.id, .endCity = end.id, .path = {path.begin(), path.end()}};
    record.distance = DistancePath(record.path);
    // To an airplane, route 0 means that it has none.
    while (record.id == 0 || GetRoadById(record.id)) record.id = engine::Random::Range(0, kRoadIdLimit);
    LineRoad& road = AddRoad(std::move(record));
    road.Draw();
    return road;
}

// Sets the airplane up as if it had just arrived in `parkedIn`. On a route between cities 4 and 9,
// one parked in 4 gets destination 4, departure 9 and a path that leads from 4 to 9.
void GameController::PutOnRoad(const AirplanePtr& airplane, LineRoad& road, City& parkedIn) {
    airplane->path = road.PathFrom(parkedIn);
    airplane->destinationCityID = parkedIn.id;
    airplane->departureCityID = road.OtherEnd(parkedIn).id;
    airplane->roadID = road.id();
    airplane->StartRouteAfresh();
    airplane->ProvideSeats();
    road.saved.airplanes.push_back(airplane->id);
    parkedIn.Park(airplane);
    City::TicketCreate(*airplane, road);
}

// While ThreadPath is running, only the two city ids are queued; otherwise the cities are updated
// at once.
void GameController::RoadAdded(const LineRoad& road) {
    if (ThreadPath::isRunning) {
        queues.push_back({.city1 = road.saved.startCity, .city2 = road.saved.endCity});
    } else {
        UpdateAllCitiesWithRoad();
    }
}

float GameController::DistancePath(std::span<const SerializableVector3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1].BrellVector(), path[i].BrellVector());
    }
    return static_cast<float>(std::nearbyint(static_cast<double>(length) * 10) / 10);
}

// Acts only on an airplane that is due to take off, is on the ground, and is neither parked nor
// landing at either end of its route.
void GameController::AddToRoadFix(const AirplanePtr& airplane, bool isTakeOff) const {
    const LineRoad* road = GetRoadById(airplane->roadID);
    if (!isTakeOff || airplane->IsAirborne() || !road) return;
    for (const City* city : {&road->startCity(), &road->endCity()}) {
        // One that has landed for the last time, during the load perhaps, only waits to be unloaded.
        if (city->IsParked(airplane->id) || Contains(city->airplaneThreadLanding, airplane)) return;
    }
    AddToRoadFix(airplane);
}

void GameController::AddToRoadFix(const AirplanePtr& airplane) const {
    const LineRoad* road = GetRoadById(airplane->roadID);
    if (!road) return;
    City& start = road->startCity();
    City& end = road->endCity();
    // Both ends are cleared before the airplane is parked again, so one that was listed twice ends
    // up in one city, the end that is not its destination.
    const bool wasAtStart = start.Unpark(airplane->id);
    const bool wasAtEnd = end.Unpark(airplane->id);
    engine::log::Info("start: {}, endCity: {}", wasAtStart, wasAtEnd);
    (airplane->destinationCityID == start.id ? end : start).Park(airplane);
    engine::log::Info("recovery");
}

}  // namespace airline
