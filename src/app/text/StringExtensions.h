#pragma once

#include <cstdint>
#include <string>

#include "app/text/NumberFormat.h"

namespace airline {

/// The text forms of money, distances and durations.
struct StringExtensions {
    /// "1,234,567.00$", of a whole number or a float.
    static std::string ToUSD(auto amount) { return Format(amount, "#,##0.00") + "$"; }
    static std::string ToFormatNumber(int value) { return Format(value, "#,##0.00"); }

    /// "5h"
    static std::string ToHour(int hours);
    /// "2.5 h"
    static std::string ToHour(float hours);
    /// Whole miles, with no unit.
    static std::string ToImperial(float kilometres);

    /// "02:05.500". Whole hours are left out.
    static std::string ToTime(float seconds);
    /// Leaves the minutes out as well, up to one minute.
    static std::string ToTime(float seconds, bool use_short);

    /// Cut to three digits: "1.23M", "45.6K", "999".
    static std::string FormatNumber(std::int64_t num);

    /// To a multiple of `nearest`: halves go up, and what is then below zero is cut towards zero.
    static std::int64_t Round(std::int64_t i, int nearest);
    static int Round(int i, int nearest);
};

}  // namespace airline
