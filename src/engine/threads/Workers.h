#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/threads/Worker.h"

namespace engine {

class Object;

/// Where workers run.
enum class Threading {
    Real,     ///< Each on a named thread of its own.
    Virtual,  ///< All on the main thread between frames, in the order of a virtual clock.
};

/// The engine's running workers. Used under the world lock.
class Workers {
public:
    explicit Workers(Threading threading) : threading_(threading) {}

    /// A worker with an owner ends with it; one without is always finished.
    WorkerHandle Start(std::string name, Priority priority, Routine body,
                       std::optional<Handle<Object>> owner);

    /// Forgets the workers that have ended; on the virtual clock, first runs all that are due.
    void Advance(double seconds);

    /// Stops the workers of `root` and its descendants, lets those without an owner finish, and waits for
    /// both.
    void Leave(const Object& root);

    void Join(Worker& worker);

private:
    void RunVirtualStep(Worker& worker);

    Threading threading_;
    std::chrono::nanoseconds now_{0};
    std::vector<std::shared_ptr<Worker>> workers_;
};

}  // namespace engine
