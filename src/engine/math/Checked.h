#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

// Integer arithmetic that throws where the language would leave the result undefined. Figures from a data
// file or a save can be anything.
namespace engine {

/// Towards zero.
template <std::signed_integral Int = int, std::floating_point Float>
Int Truncate(Float value) {
    constexpr auto kLowest = static_cast<Float>(std::numeric_limits<Int>::min());
    if (!(value >= kLowest && value < -kLowest)) throw std::range_error("number does not fit an integer");
    return static_cast<Int>(value);
}

/// To the nearest integer, ties to even.
template <std::signed_integral Int = int, std::floating_point Float>
Int RoundToEven(Float value) {
    return Truncate<Int>(std::nearbyint(value));
}

template <std::integral To, std::integral From>
To Narrow(From value) {
    if (!std::in_range<To>(value)) throw std::range_error("number does not fit an integer");
    return static_cast<To>(value);
}

template <std::integral A, std::integral B>
auto Add(A a, B b) {
    decltype(a + b) sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("integer overflow");
    return sum;
}

template <std::integral A, std::integral B>
auto Subtract(A a, B b) {
    decltype(a - b) difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) throw std::overflow_error("integer overflow");
    return difference;
}

template <std::integral A, std::integral B>
auto Multiply(A a, B b) {
    decltype(a * b) product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("integer overflow");
    return product;
}

template <std::signed_integral A, std::signed_integral B>
auto Divide(A a, B b) {
    if (b == 0) throw std::domain_error("division by zero");
    return b == -1 ? Multiply(a, b) : a / b;
}

/// `total += amount` and `total -= amount`.
template <std::integral Total, std::integral Amount>
void AddTo(Total& total, Amount amount) {
    total = Narrow<Total>(Add(total, amount));
}

template <std::integral Total, std::integral Amount>
void SubtractFrom(Total& total, Amount amount) {
    total = Narrow<Total>(Subtract(total, amount));
}

/// The length of a list as the signed count that the rules work with.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace engine
