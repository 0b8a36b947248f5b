#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/threads/Routine.h"
#include "engine/threads/Worker.h"

namespace engine {

class Object;
class Transform;
struct RunningRoutine;

/// Refers to a routine started on the main thread. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// A piece of behaviour on an Object. The engine calls the handlers below on the main thread; an exception
/// ends that one call and is logged. The owner is not known yet in the constructor.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    /// A disabled component gets no Start or updates; its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Runs `routine` at once up to its first wait. It ends early when the object is deactivated or
    /// destroyed, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::function<Routine()> body) { return StartRoutine(Keep(std::move(body))); }
    void StopRoutines();

    /// Runs `body` on a thread of its own, under the world lock between its waits. It is stopped at a wait,
    /// and joined, before its scene is unloaded.
    WorkerHandle StartWorker(std::string name, Priority priority, Routine body);
    WorkerHandle StartWorker(std::string name, Priority priority, std::function<Routine()> body) {
        return StartWorker(std::move(name), priority, Keep(std::move(body)));
    }

protected:
    /// Once, active or not, when the scene or template that it is part of has been built.
    virtual void Awake() {}

    /// Each time it becomes enabled on an active object.
    virtual void OnEnable() {}

    /// Once, before its first update.
    virtual void Start() {}

    /// A component that leaves these alone costs nothing per frame, so an override must not call them.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// A child of the owner was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

    /// Lower orders start and update first; equal ones in the order they were made.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Object;
    friend class Scheduler;

    void Wake();
    void RefreshRunning();

    Object* owner_ = nullptr;
    std::uint64_t serial_ = 0;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool scheduled_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
