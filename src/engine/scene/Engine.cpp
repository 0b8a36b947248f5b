/*
 * Holds the one current engine, builds it up, steps it through frames and tears it down. A step
 * moves time on, applies scene changes, and then runs the systems' first phase, the scheduler's
 * frame, the systems' last phase and the workers, all under the world lock. Systems add themselves
 * through AdoptSystem and are destroyed after the objects, the newest first.
 */
#include "engine/scene/Engine.h"

#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StaticReset.h"
#include "engine/scene/Time.h"
#include "engine/threads/WorldLock.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options)
    : scheduler_(std::make_unique<Scheduler>()),
      workers_(options.threading),
      root_(std::make_unique<Object>("Root")) {
    // The members are already built here, so their constructors must do without Engine::Current.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    Time::Reset();
    StaticReset::RunAll();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
}

Engine::~Engine() {
    const WorldLock hold;
    workers_.Leave(*root_);
    // Repeats until no child is left, in case tearing one down adds another.
    while (root_->ChildCount() > 0) {
        root_->DestroyChildren();
        scheduler_->DestroyDoomed();
    }
    workers_.Leave(*root_);
    while (!systems_.empty()) {
        // Taken off the list before it is destroyed. Its slot is cleared only afterwards, so it
        // still points to the system while the destructor runs.
        InstalledSystem last = std::move(systems_.back());
        systems_.pop_back();
        last.system.reset();
        *last.slot = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(float realSeconds) {
    const WorldLock hold;
    Time::Advance(realSeconds);
    Use<Scenes>().ApplyChanges();
    RunSystems(&System::BeginFrame);
    scheduler_->RunFrame();
    RunSystems(&System::EndFrame);
    workers_.Advance(Time::UnscaledDelta());
}

void Engine::RunSystems(void (System::*phase)()) {
    // By index: a system's first use may come from another system's phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Guarded([&] { (*systems_[i].system.*phase)(); });
    }
}

// Keeps the address of the slot, not just its value, so that the engine can clear it at the end.
// The slot must therefore outlive the engine.
void detail::AdoptSystem(std::unique_ptr<System> system, System*& slot) {
    Engine& engine = Engine::Current();
    slot = system.get();
    engine.systems_.push_back({std::move(system), &slot});
}

}  // namespace engine
