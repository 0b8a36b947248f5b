/*
 * Turns the camera to the first point of each drawn line in turn, then bakes the line's ribbon, as
 * seen from there, into a mesh of its own under `meshParent`. The lines are gathered before the
 * first wait, so one begun during a bake is left for the next.
 */
#include "tools/geo/EarthMapping.h"

#include "engine/core/Log.h"
#include "engine/render/world/LineRenderer.h"

namespace airline {
namespace {

constexpr double kSettleSeconds = 0.02;

}  // namespace

engine::Routine EarthMapping::_Bake() {
    engine::log::Info("Bake");
    std::vector<engine::Handle<engine::LineRenderer>> lines;
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a lambda's, not the coroutine's
    linesParent->ForEach<engine::LineRenderer>([&lines](engine::LineRenderer& line) {
        // A line that has just been begun has no point to turn to.
        if (line.Owner().IsActiveInHierarchy() && !line.positions.empty()) lines.emplace_back(line);
    });

    float done = 0;
    for (const auto& line : lines) {
        rotateCamera->ToTarget(line->positions.front());
        // The view is read only after this wait, so the turn has time to take effect before the
        // ribbon is baked.
        co_await engine::RealSeconds(kSettleSeconds);
        auto& baked = meshParent->AddChild("obj").Add<engine::MeshRenderer>();
        baked.material = material;
        baked.mesh = std::make_shared<engine::Mesh>(line->BakeMesh(cam->GetView()));
        baked.sortingOrder = line->sortingOrder + 1;
        co_await engine::RealSeconds(kSettleSeconds);
        engine::log::Info("progress: {}%", ++done / static_cast<float>(lines.size()));
    }
    engine::log::Info("finish bake");
}

}  // namespace airline
