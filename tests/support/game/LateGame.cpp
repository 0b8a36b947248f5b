/*
 * Builds a heavily loaded game for tests. A network of links is chosen by distance and turned into
 * roads with airplanes on them; then the transit pass has to end before the game runs for a while.
 * The long-run totals are added last, on top of what those hours produced.
 */
#include "support/game/LateGame.h"

#include <numeric>

#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

constexpr int kPoolSize = 3000;
constexpr int kRoutes = 300;
constexpr int kAirplanesPerRoute = 2;
constexpr int kArcPoints = 25;
constexpr float kArcLift = 1.004f;
constexpr int kTopClass = 4;
constexpr Money kBalance = 500'000'000;
constexpr float kHoursFlown = 48;
/// What each airplane has carried on its route in a long game, in full flights.
constexpr std::int64_t kPassengersCarried = 20'000'000;

struct Link {
    float length;
    int from;
    int to;
};

/// The shortest links that join all cities, and then the shortest of the rest.
std::vector<Link> ChooseLinks() {
    const int count = engine::Count(Hub().cities);
    std::vector<Link> all;
    for (int from = 0; from < count; ++from) {
        for (int to = from + 1; to < count; ++to) {
            all.push_back(
                {glm::distance(Hub().CityAt(from).Position(), Hub().CityAt(to).Position()), from, to});
        }
    }
    std::ranges::stable_sort(all, {}, &Link::length);

    std::vector<int> group(count);
    std::iota(group.begin(), group.end(), 0);
    // Joining all cities takes one link fewer than there are cities; the rest of the routes are
    // spare. With 100 cities, 99 links join them and 201 are spare.
    int spare = kRoutes - (count - 1);
    std::vector<Link> chosen;
    for (const Link& link : all) {
        // Copies, not references: the replace below overwrites the entries that they are read
        // from.
        const int joined = group[link.from];
        const int joining = group[link.to];
        // Equal groups mean that the two cities are already connected, so the link uses up a spare
        // one or is dropped. A link that joins two groups is always taken, and the short circuit
        // leaves the spare count alone.
        if (joined == joining && spare-- <= 0) continue;
        std::ranges::replace(group, joined, joining);
        chosen.push_back(link);
    }
    return chosen;
}

std::vector<engine::Vec3> ArcBetween(const City& from, const City& to) {
    std::vector<engine::Vec3> arc;
    for (int point = 0; point < kArcPoints; ++point) {
        // Dividing by one less than the number of points includes both ends: point 0 gives 0,
        // point 12 gives 0.5 and point 24 gives 1.
        const float share = static_cast<float>(point) / (kArcPoints - 1);
        const engine::Vec3 direction =
            engine::Normalized(engine::Lerp(from.Position(), to.Position(), share));
        arc.push_back(direction * glm::length(from.Position()) * kArcLift);
    }
    return arc;
}

}  // namespace

WorldData LateWorld() {
    WorldData world = WorldData::Shipped();
    for (CityData& city : world.cities) city.maxPassangers = kPoolSize;
    return world;
}

void BuildLateGame(TestGame& game) {
    // Opens each city to the highest class used below, so that no runway has to be built.
    for (const auto& city : Hub().cities) city->saved.classFlightTake = kTopClass;
    for (const Link& link : ChooseLinks()) {
        City& from = Hub().CityAt(link.from);
        City& to = Hub().CityAt(link.to);
        LineRoad& road = Hub().CreateRoad(from, to, ArcBetween(from, to));
        for (int i = 0; i < kAirplanesPerRoute; ++i) {
            // Goes round the classes 0 to 4 by fleet size: a fleet of 7 gives class 2. The two
            // airplanes of a route start at opposite ends.
            const int airplaneClass = engine::Count(Hub().myAirplanes) % (kTopClass + 1);
            GameController::PutOnRoad(TestGame::Own(airplaneClass), road, i % 2 == 0 ? from : to);
        }
    }
    Hub().myMoney = kBalance;
    Hub().UpdateAllCitiesWithRoad();
    if (!game.RunUntil([] { return !ThreadPath::isRunning; }))
        throw std::runtime_error("the pass did not end");
    game.RunHours(kHoursFlown);
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        engine::AddTo(airplane->tempValues.allFlyPassangers, kPassengersCarried);
        // The flights that would carry that many passengers with no seat empty: 200 seats make
        // 100,000 flights.
        engine::AddTo(airplane->tempValues.allFly, kPassengersCarried / airplane->obj->passangersSeat);
    }
}

}  // namespace airline
