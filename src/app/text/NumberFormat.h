#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the player reads them, with "," between thousands and "." before decimals.
//
// A pattern is "F2" (two decimals), "N0" (the same with thousands grouped), or a picture such as "#,##0.00",
// "0.##" or "00": a 0 is a digit that is always shown, a # one that is shown when it matters, and a comma
// asks for grouping. Halves round away from zero, and a result of zero has no minus sign.

namespace airline {

/// Exact for every value.
std::string Format(std::int64_t value, std::string_view pattern);
/// Rounds to seven significant digits first, so that 2.675f, which lies just below, still gives 2.68.
std::string Format(float value, std::string_view pattern);
/// Rounds to fifteen significant digits first.
std::string Format(double value, std::string_view pattern);

std::string Format(std::integral auto value, std::string_view pattern) {
    return Format(static_cast<std::int64_t>(value), pattern);
}

/// With no pattern: up to seven significant digits, and no trailing zeros.
std::string Format(float value);

}  // namespace airline
