#pragma once

#include <memory>
#include <string>

#include "engine/threads/Routine.h"

namespace engine {

enum class Priority { Normal, BelowNormal, Lowest };

struct Worker;

/// Refers to a started worker. Dropping the handle does not stop it.
class WorkerHandle {
public:
    WorkerHandle() = default;
    explicit WorkerHandle(std::weak_ptr<Worker> worker) : worker_(std::move(worker)) {}

    bool IsRunning() const;

    /// The worker ends at its next wait.
    void Stop() const;

    /// Blocks, without the world lock, until the worker has ended.
    void Join() const;

private:
    std::weak_ptr<Worker> worker_;
};

/// Starts a worker that belongs to no component and is never cut short: unloading a scene and quitting both
/// wait for it. Most workers are started with Component::StartWorker instead.
WorkerHandle StartWorkerToFinish(std::string name, Priority priority, Routine body);

/// True once the calling worker has been told to stop. Long unlocked work polls it.
bool StopRequested();

}  // namespace engine
