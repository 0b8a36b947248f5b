/*
 * Chooses a sort by length: one thread for short arrays, the engine's parallel sort for middling
 * ones, and blocks with merging for the rest. In the last case every merging pass reads one buffer
 * and writes the other, so each must finish before the next begins, and the result is copied back
 * if it ends in the scratch. Equal elements may change places, since `std::sort` does not keep
 * their order.
 */
#pragma once

#include <bit>
#include <memory>

#include "engine/threads/Jobs.h"
#include "engine/threads/ParallelSort.h"
#include "tools/sort/SortJobs.h"

namespace airline {

/// Sorts a large array on all cores: equal blocks are sorted side by side and then merged in pairs, back and
/// forth between the array and a scratch copy.
class Sort {
public:
    static constexpr std::size_t kLongestOnOneThread = 1000;
    static constexpr std::size_t kLongestWithoutMerging = 10000;

    template <class T, class Comparer>
    static void MergeSort(std::span<T> array, const Comparer& comparer) {
        if (array.size() <= kLongestOnOneThread) {
            std::sort(array.begin(), array.end(), LessBy(comparer));
        } else if (array.size() <= kLongestWithoutMerging) {
            engine::ParallelSort(array, LessBy(comparer));
        } else {
            SortBlocksAndMerge(array, comparer);
        }
    }

    template <class T>
    static void Swap(std::span<T>& first, std::span<T>& second) {
        // Exchanges only the views; no element moves.
        std::swap(first, second);
    }

private:
    static constexpr std::size_t kCopyBatch = 1 << 16;

    /// The power of two nearest to the length's logarithm.
    static std::size_t BlockCount(std::size_t length) {
        // For 100000 elements the logarithm is 16, which is itself a power of two, so there are 16
        // blocks. For 20000 it is 14, which is 6 above 8 and not below the limit of 4, so the
        // count is again 16.
        const std::size_t logarithm = std::bit_width(length) - 1;
        const std::size_t below = std::bit_floor(logarithm);
        return logarithm - below < below / 2 ? below : below * 2;
    }

    /// Every batch but the last has exactly `batch` indexes, which the merges rely on.
    static void RunInBatches(const auto& job, std::size_t count, std::size_t batch) {
        // Rounds up, so that a remainder gets a batch: 10 indexes in batches of 4 make 4, 4 and 2.
        engine::ParallelFor((count + batch - 1) / batch, 1, [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i)
                job.Execute(i * batch, std::min(batch, count - i * batch));
        });
    }

    template <class T, class Comparer>
    static void SortBlocksAndMerge(std::span<T> array, const Comparer& comparer) {
        const std::size_t length = array.size();
        const std::size_t blocks = BlockCount(length);
        // The part that divides evenly into blocks. With 100003 elements and 16 blocks of 6250 it
        // is 100000, and the last 3 are sorted as a seventeenth block.
        const std::size_t even = length / blocks * blocks;
        RunInBatches(SortPartJob<T, Comparer>{array, comparer}, length, length / blocks);

        // The elements need no initial value, as each is written before it is read.
        const auto scratch = std::make_unique_for_overwrite<T[]>(length);
        std::span<T> sorted = array;
        std::span<T> spare(scratch.get(), length);
        // The block count is a power of two, so halving it always pairs the runs off exactly. 16
        // blocks take four passes, with batches of 12500, 25000, 50000 and 100000 in the example
        // above.
        for (std::size_t runs = blocks; runs >= 2; runs /= 2) {
            Swap(sorted, spare);
            RunInBatches(MergeSortJob<T, Comparer>{spare, sorted, comparer}, even, even / (runs / 2));
        }
        if (even < length) {
            Swap(sorted, spare);
            // The passes leave the remainder alone, so it still lies in `array` only. After an odd
            // number of passes the merge reads from the scratch, and the remainder has to be
            // copied there first.
            if (spare.data() != array.data()) {
                RunInBatches(CopyJob<T>{array.subspan(even), spare.subspan(even)}, length - even, kCopyBatch);
            }
            MergePartJob<T, Comparer>{spare, sorted, comparer, 0, even, length}.Execute();
        }
        if (sorted.data() != array.data()) RunInBatches(CopyJob<T>{sorted, array}, length, kCopyBatch);
    }
};

}  // namespace airline
