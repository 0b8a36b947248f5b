/*
 * Times the loading of the earth's maps, and the drawing of an earth with nothing else in the
 * scene. TurnEarth() needs no game, only an engine with the earth and its camera, and draws
 * without stepping the engine.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Engine.h"
#include "globe/earth/Earth.h"
#include "globe/earth/EarthMaps.h"
#include "support/engine/Offscreen.h"

namespace airline {
namespace {

void LoadMaps(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(EarthMaps::Load());
}

/// The bare earth, at an orthographic size, while the camera turns.
void TurnEarth(benchmark::State& state) {
    engine::Engine engine;
    engine.Root().Add<Earth>();
    engine::Object& camera =
        Earth::AddCamera(engine.Root().AddChild(), static_cast<float>(state.range(0))).Owner();
    float longitude = 0;
    engine::PaintOffscreen(1280, 720, [&](engine::Painter& /*painter*/) {
        const auto drawFrame = [&] {
            // The longitude grows with every frame, so no frame repeats the view of the one
            // before.
            camera.transform.localPosition = engine::PointOnSphere(46, longitude += 0.01f, 50);
            camera.transform.LookAt(engine::Vec3(0));
            engine::Use<engine::Renderer>().Draw(1280, 720);
            glFinish();
        };
        // Drawn ahead of the timed loop, to keep the work that only a first frame needs out of the
        // result.
        drawFrame();
        for ([[maybe_unused]] auto frame : state) drawFrame();
    });
}

BENCHMARK(LoadMaps)->Name("Earth/LoadMaps")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TurnEarth)
    ->Name("Earth/Turn")
    ->Arg(3)
    ->Arg(10)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace airline
