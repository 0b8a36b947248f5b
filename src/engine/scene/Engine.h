#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/System.h"
#include "engine/threads/Workers.h"

namespace engine {

class Scheduler;

struct EngineOptions {
    Threading threading = Threading::Virtual;
    std::optional<std::uint32_t> seed;  ///< Without one, every run differs.
};

/// Owns the scenes, the systems and the workers, and takes them through a frame. It needs no window, sound
/// card or real time. One exists at a time.
class Engine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// One frame up to the drawing, under the world lock. Throws only when a scene cannot be built.
    void Step(float realSeconds = kFrameSeconds);

    /// Asks the main loop to end. Safe from any thread.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    /// The parent of the scenes' roots and of the objects that outlive scenes.
    Object& Root() { return *root_; }

    Scheduler& GetScheduler() { return *scheduler_; }
    Workers& GetWorkers() { return workers_; }

private:
    friend void detail::AdoptSystem(std::unique_ptr<System> system, System*& slot);

    struct InstalledSystem {
        std::unique_ptr<System> system;
        System** slot;
    };

    void RunSystems(void (System::*phase)());

    std::vector<InstalledSystem> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    Workers workers_;
    std::unique_ptr<Object> root_;
    std::atomic<bool> quitting_ = false;
};

}  // namespace engine
