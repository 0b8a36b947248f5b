#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Works on the indexes from `begin` up to `end`.
using RangeJob = std::function<void(std::size_t begin, std::size_t end)>;

/// Runs `job` over the indexes below `count` on all cores, in ranges of about `batch`, and returns when
/// all are done. An exception from one range is rethrown here.
void ParallelFor(std::size_t count, std::size_t batch, const RangeJob& job);

}  // namespace engine
