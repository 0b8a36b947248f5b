/*
 * Compares the standard library's sort with the game's own merge sort on ten million random
 * numbers.
 */
#include <limits>

#include <benchmark/benchmark.h>

#include "engine/math/Random.h"
#include "tools/sort/Sort.h"

namespace airline {
namespace {

void SortTenMillion(benchmark::State& state, void (*sort)(std::span<int>)) {
    std::vector<int> numbers(10'000'000);
    for ([[maybe_unused]] auto round : state) {
        // The last round left the numbers sorted, so they are drawn again, outside the timing.
        state.PauseTiming();
        for (int& number : numbers) number = engine::Random::Range(0, std::numeric_limits<int>::max());
        state.ResumeTiming();
        sort(numbers);
    }
}

void Standard(std::span<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
}

void Merging(std::span<int> numbers) {
    // The difference cannot overflow, because the numbers are never negative.
    Sort::MergeSort(numbers, [](int left, int right) { return left - right; });
}

BENCHMARK_CAPTURE(SortTenMillion, , Standard)
    ->Name("Sort/Standard")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SortTenMillion, , Merging)
    ->Name("Sort/MergeSort")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace airline
