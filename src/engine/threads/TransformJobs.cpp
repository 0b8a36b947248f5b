/*
 * Runs a job over a set of transforms on another thread, in batches, once the job it depends on is
 * complete.
 */
#include "engine/threads/TransformJobs.h"

#include "engine/threads/Jobs.h"

namespace engine {
namespace {

constexpr std::size_t kBatch = 128;

}  // namespace

void JobHandle::Complete() const {
    if (done_.valid()) done_.get();
}

JobHandle TransformSet::Schedule(Job job, JobHandle after) const {
    return JobHandle(std::async(std::launch::async, [this, job = std::move(job), after = std::move(after)] {
        // Rethrows if the earlier job failed; this job is then skipped and its own handle carries
        // the exception.
        after.Complete();
        ParallelFor(transforms_.size(), kBatch, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) job(i, *transforms_[i]);
        });
    }));
}

}  // namespace engine
