#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "support/engine/TemporaryHome.h"

namespace airline {

/// The whole program with no window, on the virtual clock, with a data folder of its own. All scenes and
/// resources are registered, and none is loaded yet.
class HeadlessGame {
public:
    explicit HeadlessGame(engine::EngineOptions options = {.seed = 1});

    /// Ends the program and starts it afresh. Only the files stay.
    void Restart();

    /// Loads a scene as the only one and runs its first frame.
    void LoadScene(const std::string& name);
    /// Goes through the boot scene until the menu can be used.
    void BootToMenu();

    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// False when `done` still does not hold after that many seconds' worth of frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 60);

    engine::Engine& GetEngine() { return *engine_; }

    /// Otherwise every lesson counts as seen, so that none gets in a test's way.
    bool showsLessons = false;
    /// Called after each frame, where the window would show it.
    std::function<void()> afterEachFrame;

    engine::TemporaryHome home;
    engine::log::Capture log;

private:
    engine::EngineOptions options_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace airline
