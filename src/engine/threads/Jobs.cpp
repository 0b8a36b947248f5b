/*
 * Splits an index range into batches and runs them in parallel, on plain threads or on oneTBB.
 */
#include "engine/threads/Jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace engine {

#if __has_feature(thread_sanitizer)

// The sanitizer cannot see oneTBB's synchronisation, so it gets plain threads.
void ParallelFor(std::size_t count, std::size_t batch, const RangeJob& job) {
    // A step of 0 would hand out the same empty range forever.
    const std::size_t step = std::max<std::size_t>(batch, 1);
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> threads(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& thread : threads) {
        thread = std::async(std::launch::async, [&] {
            // With count 10 and step 4, the threads claim 0 to 4, 4 to 8 and 8 to 10; the next
            // claim starts at 12 and ends the loop.
            for (std::size_t begin = next.fetch_add(step); begin < count; begin = next.fetch_add(step)) {
                job(begin, std::min(begin + step, count));
            }
        });
    }
    // Rethrows a job's exception; the remaining futures still wait for their threads when
    // destroyed.
    for (auto& thread : threads) thread.get();
}

#else

void ParallelFor(std::size_t count, std::size_t batch, const RangeJob& job) {
    using Range = tbb::blocked_range<std::size_t>;
    // The grain size of a blocked_range must be positive.
    tbb::parallel_for(Range(0, count, std::max<std::size_t>(batch, 1)),
                      [&job](const Range& range) { job(range.begin(), range.end()); });
}

#endif

}  // namespace engine
