#pragma once

#include <memory>
#include <stop_token>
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

/// Tells the calling worker's long unlocked work that the worker is being stopped.
std::stop_token StopToken();

inline bool StopRequested() {
    return StopToken().stop_requested();
}

}  // namespace engine
