#pragma once

#include <algorithm>
#include <span>

// The jobs of Sort::MergeSort. A comparer gives a number below, at or above zero.
namespace airline {

template <class Comparer>
auto LessBy(const Comparer& comparer) {
    return [&comparer](const auto& left, const auto& right) { return comparer(left, right) < 0; };
}

/// Sorts one block in place.
template <class T, class Comparer>
struct SortPartJob {
    std::span<T> Src;
    Comparer Cmp;

    void Execute(std::size_t start, std::size_t count) const {
        const std::span<T> block = Src.subspan(start, count);
        std::sort(block.begin(), block.end(), LessBy(Cmp));
    }
};

/// Merges two neighbouring sorted runs into the other buffer.
template <class T, class Comparer>
struct MergePartJob {
    std::span<const T> Src;
    std::span<T> Dst;
    Comparer Cmp;
    std::size_t Left = 0;
    std::size_t Mid = 0;
    std::size_t End = 0;

    void Execute() const { Merge(Src, Dst, Cmp, Left, Mid, End); }

    /// Of two equal elements the left run's goes first.
    static void Merge(std::span<const T> source, std::span<T> destination, const Comparer& comparer,
                      std::size_t left, std::size_t mid, std::size_t end) {
        const T* runs = source.data();
        std::merge(runs + left, runs + mid, runs + mid, runs + end, destination.data() + left,
                   LessBy(comparer));
    }
};

/// Merges the two halves of one batch.
template <class T, class Comparer>
struct MergeSortJob {
    std::span<const T> Src;
    std::span<T> Dst;
    Comparer Cmp;

    void Execute(std::size_t start, std::size_t count) const {
        MergePartJob<T, Comparer>::Merge(Src, Dst, Cmp, start, start + count / 2, start + count);
    }
};

template <class T>
struct CopyJob {
    std::span<const T> Src;
    std::span<T> Dst;

    void Execute(std::size_t start, std::size_t count) const {
        std::copy_n(Src.data() + start, count, Dst.data() + start);
    }
};

}  // namespace airline
