/*
 * Keeps a component's running state in step with its causes: it runs while it is awake, enabled
 * and on an active object, and OnEnable or OnDisable is called only when that changes. Routines
 * are handed to the engine's scheduler, while the component keeps handles to stop them by.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner_->transform;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Without an owner, as in a constructor, only the flag is stored, and a later refresh takes it
    // into account.
    if (owner_) RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->IsActiveInHierarchy()) return {};
    // Drops finished routines, so that the list does not grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
    Scheduler& scheduler = Engine::Current().GetScheduler();
    const std::shared_ptr<RunningRoutine> started = scheduler.AddRoutine(std::move(routine));
    // Listed before its first step, which may already deactivate the object.
    routines_.emplace_back(started);
    Scheduler::Resume(*started);
    return RoutineHandle(started);
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

WorkerHandle Component::StartWorker(std::string name, Priority priority, Routine body) {
    return Engine::Current().GetWorkers().Start(std::move(name), priority, std::move(body), owner_);
}

void Component::Wake() {
    awake_ = true;
    Guarded([this] { Awake(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = awake_ && enabled_ && owner_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the handler runs, so a handler that switches the component again compares against
    // the new state.
    running_ = shouldRun;
    if (running_) Engine::Current().GetScheduler().Schedule(*this);
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
