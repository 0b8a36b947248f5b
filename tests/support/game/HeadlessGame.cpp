/*
 * Owns an engine and drives it frame by frame, with no window. The other run methods all come down
 * to RunFrames, which steps the engine and then calls the hook. Restart replaces the engine, so
 * references into the old one end there, while the temporary home outlives it.
 */
#include "support/game/HeadlessGame.h"

#include <thread>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "engine/threads/WorldLock.h"
#include "scenes/Scenes.h"
#include "screens/tutorial/Tutorial.h"

namespace airline {
namespace {

using namespace std::chrono_literals;

int FramesIn(double seconds) {
    // Rounds to the nearest frame, so less than half a frame gives none.
    return static_cast<int>(std::lround(seconds / engine::Engine::kFrameSeconds));
}

}  // namespace

HeadlessGame::HeadlessGame(engine::EngineOptions options) : options_(options) {
    engine::log::SetThreshold(engine::log::Level::Warning);
    Restart();
}

void HeadlessGame::Restart() {
    // Without this, make_unique would build the new engine while the old one was still alive.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(options_);
    RegisterScenes();
    // The connection belongs to this engine's Scenes, so each restart has to make it again.
    engine::Use<engine::Scenes>().sceneLoaded.Connect([this](const std::string&) {
        if (showsLessons || !Tutorial::instance) return;
        const Tutorial& tutorial = *Tutorial::instance;
        for (const auto* lesson : {&tutorial.startGame, &tutorial.shop, &tutorial.company, &tutorial.city})
            lesson->SetProgress(1);
    });
}

void HeadlessGame::LoadScene(const std::string& name) {
    engine::Use<engine::Scenes>().Load(name);
    RunFrames(1);
}

void HeadlessGame::BootToMenu() {
    LoadScene(scene::kBoot);
    const bool arrived = RunUntil([this] {
        // The menu scene can be loaded while the fade still lies over it, so both conditions are
        // needed.
        const bool isCovered = std::ranges::any_of(
            engine_->Root().Children(), [](const auto& child) { return child->name == Fade::kResource; });
        return engine::Use<engine::Scenes>().IsLoaded(scene::kMenu) && !isCovered;
    });
    if (!arrived) throw std::runtime_error("the menu did not come up");
}

void HeadlessGame::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine_->Step();
        if (afterEachFrame) afterEachFrame();
        // Real threads do not follow the virtual clock, and need some real time to get on.
        if (options_.threading == engine::Threading::Real) std::this_thread::sleep_for(1ms);
    }
}

void HeadlessGame::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double limit) {
    const auto isDone = [&done] {
        // The lock covers the condition alone and is released before the next frame runs.
        const engine::WorldLock hold;
        return done();
    };
    // The condition is tested before the first frame and after the last: a limit worth 3 frames
    // gives up to 4 tests.
    for (int left = FramesIn(limit); !isDone(); --left) {
        if (left == 0) return false;
        RunFrames(1);
    }
    return true;
}

}  // namespace airline
