#pragma once

#include <cstdint>

namespace airline {

/// Whole dollars.
using Money = std::int64_t;

inline constexpr int kHoursPerDay = 24;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
/// Repairs, orders and contracts count months of 31 days, though the calendar's have 30.
inline constexpr int kHoursPerMonth = 31 * kHoursPerDay;
/// Passengers' timers count ticks.
inline constexpr int kTicksPerHour = 10000;

/// In two steps, because one multiplication rounds differently in single precision.
constexpr float MonthsToHours(float months) {
    return months * 31 * kHoursPerDay;
}

/// The slot of a weekday in a list that has at most one for each; a missing one is appended.
auto& SlotOfDay(auto& slots, int day) {
    for (auto& slot : slots) {
        if (slot.dayOfWeek == day) return slot;
    }
    slots.emplace_back().dayOfWeek = day;
    return slots.back();
}

}  // namespace airline
