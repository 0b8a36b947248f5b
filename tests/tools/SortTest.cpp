/*
 * Checks the merge sort against the standard sort at lengths on either side of its thresholds, and
 * then on one array of over 16 million bytes. The sign of the comparator's result sets the order,
 * so swapping the operands of the subtraction reverses it.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "tools/sort/Sort.h"

namespace airline {
namespace {

TEST(SortTest, AgreesWithTheStandardSortWhereverItsStrategyChanges) {
    for (const std::size_t length : {0, 1, 2, 1000, 1001, 10000, 10001, 10015, 10016, 65537}) {
        std::vector<int> numbers(length);
        for (int& number : numbers) number = engine::Random::Range(-5000, 5000);
        std::vector<int> expected = numbers;
        std::sort(expected.begin(), expected.end(), std::greater());

        // Puts larger numbers first, to match std::greater. The difference is at most 10000 and
        // cannot overflow.
        Sort::MergeSort(std::span(numbers), [](int left, int right) { return right - left; });
        EXPECT_TRUE(numbers == expected) << length << " numbers";
    }
}

// From here on there are 32 blocks, so the merges end in the scratch buffer.
TEST(SortTest, SortsWithAnOddNumberOfMergeRounds) {
    constexpr std::size_t kLength = (std::size_t{1} << 24U) + 5;
    std::vector<std::uint8_t> bytes(kLength);
    // Fills the array in descending order, from 167 down to 0, which fits a byte.
    for (std::size_t i = 0; i < kLength; ++i) bytes[i] = static_cast<std::uint8_t>((kLength - i) / 100'000);
    const auto zeros = std::count(bytes.begin(), bytes.end(), 0);

    Sort::MergeSort(std::span(bytes), [](int left, int right) { return left - right; });
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
    // Order alone would not reveal lost or repeated elements, so the zeros are counted too.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), zeros);
}

}  // namespace
}  // namespace airline
