#pragma once

#include <algorithm>
#include <span>

#if !__has_feature(thread_sanitizer)
#include <oneapi/tbb/parallel_sort.h>
#endif

namespace engine {

/// std::sort on all cores. Under the thread sanitizer, which cannot see into oneTBB, on one.
template <class T, class Less>
void ParallelSort(std::span<T> items, const Less& less) {
#if __has_feature(thread_sanitizer)
    std::sort(items.begin(), items.end(), less);
#else
    tbb::parallel_sort(items.begin(), items.end(), less);
#endif
}

}  // namespace engine
