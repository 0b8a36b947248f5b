/*
 * Puts a ready-made airplane straight into the player's fleet and on a route, with no purchase. An
 * existing road between the cities is reused; otherwise one is drawn along the globe's surface.
 */
#include "support/game/QuickRoutes.h"

#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

LineRoad& RouteBetween(const City& from, const City& to) {
    if (LineRoad* existing = Hub().RoadBetween(from, to)) return *existing;
    constexpr int kSteps = 24;
    std::vector<engine::Vec3> path;
    for (int step = 0; step <= kSteps; ++step) {
        // A point on the straight chord runs below the surface, so the next line pushes it out to
        // the radius of the first city. Both ends are included, which makes 25 points.
        const engine::Vec3 chord =
            glm::mix(from.Position(), to.Position(), static_cast<float>(step) / kSteps);
        path.push_back(glm::normalize(chord) * glm::length(from.Position()));
    }
    return Hub().CreateRoad(from, to, path);
}

}  // namespace

AirplanePtr QuickAirplaneOnRoute(City& from, const City& to, int airplaneClass) {
    const auto& types = Hub().airplanes;
    const auto type = std::find_if(types.begin(), types.end(),
                                   [=](const auto& each) { return each.classFlight == airplaneClass; });

    // The fleet's size is just a first guess, since ids may have gaps: with ids 1, 2 and 4 taken,
    // 4 is tried first and 5 is used.
    int id = engine::Count(Hub().myAirplanes) + 1;
    while (Hub().IsHasIdAirplane(id)) ++id;

    auto airplane = Hub().myAirplanes.emplace_back(std::make_shared<Airplane>());
    airplane->id = id;
    // If no type has the class, the index equals the list's size and `at` throws before `type` is
    // dereferenced. The airplane keeps a pointer into the list of types.
    airplane->obj = &types.at(type - types.begin());
    airplane->objID = type->id;
    airplane->year = type->yearMax;
    airplane->costFly = type->costFly;
    airplane->timeService = type->timeToService;
    airplane->repair.timerToRepair = 12 * kHoursPerMonth;
    GameController::PutOnRoad(airplane, RouteBetween(from, to), from);
    return airplane;
}

}  // namespace airline
