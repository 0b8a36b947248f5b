/*
 * Waits a moment in real time, then loads the scene whose name was stored in `loadScene`
 * beforehand.
 */
#include "app/flow/EmptyLoading.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/StaticReset.h"

namespace airline {
namespace {

constexpr float kPauseSeconds = 0.6f;

const engine::StaticReset reset([] { EmptyLoading::loadScene.clear(); });

}  // namespace

engine::Routine EmptyLoading::_Load() {
    co_await engine::RealSeconds(kPauseSeconds);
    engine::Use<engine::Scenes>().LoadInBackground(loadScene);
}

}  // namespace airline
