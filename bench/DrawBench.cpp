/*
 * Measures how long a whole frame takes when the sky is as full as the game allows.
 * PlayToBusySky() loads the game scene, builds the routes with DrawNetwork() while the calendar
 * stands still, then lets it run until the airplanes have left. DrawLateGame() then times frames
 * drawn offscreen. The steps share their state through Hub() and the other singletons, which are
 * usable only once the scene has loaded.
 */
#include <benchmark/benchmark.h>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/text/LocalizationManager.h"
#include "company/market/ShopAirplines.h"
#include "company/storms/HuricaneController.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "globe/camera/RotateCamera.h"
#include "globe/routes/RaycastCamera.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "support/engine/Offscreen.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

constexpr std::size_t kRoutes = 300;
constexpr int kStorms = 3;
/// Routes are at least this long, in globe units, so that no airplane lands before all have left.
constexpr float kShortestRoute = 5;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Takes the first ocean-going model in the shop's order with 30% range to spare: a distance of 10
// needs a lengthFlight() of at least 13. Returns null if no model fits.
AirplanePtr AddAirplaneFor(float distance) {
    constexpr float kReserve = 1.3f;
    for (const AirplanePtr& model : ShopAirplines::instance->airplanesManufacture) {
        if (!model->obj->canFlyOcean || model->obj->lengthFlight() < distance * kReserve) continue;
        // A copy, so that the shop's own model keeps its id and its isManufacture flag.
        const auto airplane = std::make_shared<Airplane>(*model);
        airplane->id = static_cast<int>(Hub().myAirplanes.size()) + 1;
        airplane->isManufacture = false;
        airplane->repair.timerToRepair = kHoursPerMonth;
        return Hub().myAirplanes.emplace_back(airplane);
    }
    return nullptr;
}

/// Joins cities to their favourite destinations, with an airplane at each end of every route.
void DrawNetwork() {
    // Each pass offers every city one more destination, so the routes spread over the world
    // instead of using up the first cities' favourites.
    for (std::size_t rank = 0; Hub().roads.size() < kRoutes; ++rank) {
        for (const auto& from : Hub().cities) {
            const auto& favourites = from->passangerRndGenerateFavoriteRoad;
            // A rank past the end of the favourites wraps around: with 5 of them, rank 7 reads
            // entry 2.
            City& to = Hub().CityAt(favourites.at(rank % favourites.size()).cityID);
            const float distance = glm::distance(from->Position(), to.Position());
            // The limit is tested here too, because the inner loop goes on through the remaining
            // cities after the last route is placed.
            if (Hub().roads.size() == kRoutes || distance < kShortestRoute || Hub().RoadBetween(*from, to))
                continue;
            const AirplanePtr outbound = AddAirplaneFor(distance);
            if (outbound && RaycastCamera::instance->PlaceRoute(outbound, *from, to)) {
                RaycastCamera::instance->PlaceRoute(AddAirplaneFor(distance), to, *from);
            }
        }
    }
}

/// Ends with the calendar stopped and every airplane in the air: the most there can be to draw.
void PlayToBusySky(HeadlessGame& game) {
    LocalizationManager::Load();
    game.LoadScene(std::string(scene::kGame));
    // Leaving early leaves the network unbuilt, which DrawLateGame() notices by the number of
    // roads.
    if (!game.RunUntil([] { return !Hub().isLoadingWait && Fade::list.empty(); })) return;
    TimeController::instance->speed = 0;
    Hub().myLevel(4);
    for (const auto& city : Hub().cities) city->saved.classFlightTake = 4;
    DrawNetwork();
    for (int storm = 0; storm < kStorms; ++storm) HuricaneController::instance->MakeHuricane();

    TimeController::instance->speed = 1;
    for (int frame = 0; frame < 90; ++frame) {
        // Cleared before every frame, so that no city makes its next airplane wait for the timer.
        for (const auto& city : Hub().cities) city->saved.tempTimerToNextDeparture = 0;
        game.RunFrames(1);
    }
    TimeController::instance->speed = 0;
    game.RunSeconds(1);
}

/// A whole frame, update and drawing, at an orthographic size; with the camera at rest (0) or turning (1).
void DrawLateGame(benchmark::State& state) {
    HeadlessGame game;
    PlayToBusySky(game);
    if (Hub().roads.size() != kRoutes) return state.SkipWithError("the network could not be built");
    engine::Camera::Main()->orthographicSize = static_cast<float>(state.range(1));
    engine::SaveScreenshot(fmt::format("late-game-{}", state.range(1)));

    engine::Transform& rig = RotateCamera::instance->GetTransform();
    // At rest the angle is 0 and the turn changes nothing, so both variants run the same code.
    const engine::Quat turn = engine::FromEuler({0, 0.02f * static_cast<float>(state.range(0)), 0});
    engine::PaintOffscreen(kWidth, kHeight, [&](engine::Painter& /*painter*/) {
        const auto runFrame = [&] {
            // Position and rotation turn together, which swings the rig around the origin and
            // keeps its view of it.
            rig.localPosition = turn * rig.localPosition;
            rig.localRotation = turn * rig.localRotation;
            game.RunFrames(1);
            engine::Use<engine::Renderer>().Draw(kWidth, kHeight);
            // Waits until the driver has carried out all the commands, so that their cost falls
            // into this frame.
            glFinish();
        };
        // These frames come before the loop over `state`, where the timing starts, and so are not
        // counted.
        for (int warmUp = 0; warmUp < 3; ++warmUp) runFrame();
        for ([[maybe_unused]] auto frame : state) runFrame();
    });
    state.counters["airborne"] = static_cast<double>(Hub().airplanesInRoute.size());
}

BENCHMARK(DrawLateGame)
    ->Name("Draw/LateGame")
    ->ArgNames({"turning", "zoom"})
    ->ArgsProduct({{0, 1}, {4, 12, 24}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace airline
