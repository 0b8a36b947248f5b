#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

/// Stands for a job that has been scheduled. An empty one is complete.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_future<void> done) : done_(std::move(done)) {}

    /// Waits for the job and for those that it depends on, and rethrows the first of their exceptions.
    void Complete() const;

private:
    std::shared_future<void> done_;
};

/// Transforms that a job works on side by side, off the main thread. None may lie below another, and until
/// the job is complete nothing else may touch them, move their ancestors or destroy them.
class TransformSet {
public:
    using Job = std::function<void(std::size_t index, Transform& transform)>;

    TransformSet() = default;
    explicit TransformSet(std::vector<Transform*> transforms) : transforms_(std::move(transforms)) {}

    /// Returns at once. The job runs for each transform when `after` is complete; the set must outlive it.
    [[nodiscard]] JobHandle Schedule(Job job, JobHandle after = {}) const;

private:
    std::vector<Transform*> transforms_;
};

}  // namespace engine
