#pragma once

#include <limits>

#include "engine/io/JsonShapes.h"
#include "sim/save/NeverNegative.h"

namespace airline {

/// How far below its type's limit a saved whole number must stay. The rules add up such figures (the
/// passengers of every city, the profits of every airplane), which must not overflow; no game comes near.
/// Totals that only grow, and would come near in a long game, are counted in 64 bits.
inline constexpr int kHeadroomBits = 7;

template <std::integral Number>
constexpr bool IsPlausible(Number value) {
    constexpr Number kLargest = std::numeric_limits<Number>::max() >> kHeadroomBits;
    if constexpr (std::is_signed_v<Number>) return value <= kLargest && value >= -kLargest;
    return value <= kLargest;
}

/// How large a figure with a fraction may be, either way: as far inside the range of a 32-bit whole number as
/// a whole figure stays, since the rules turn such figures into whole ones (seats to fill, sums of money). A
/// float holds every whole number up to it exactly, so it is also the bound of a fare that the player types.
inline constexpr int kLargestFraction = 1 << (std::numeric_limits<int>::digits - kHeadroomBits);

/// One that is endless, or no number at all, is not plausible either.
template <std::floating_point Number>
constexpr bool IsPlausible(Number value) {
    constexpr auto kLargest = static_cast<Number>(kLargestFraction);
    return value <= kLargest && value >= -kLargest;
}

/// Sets each figure in a loaded record that no game could have reached to zero, and gives how many there
/// were: one out of all proportion, or one below zero that no rule lets fall so low. For any thread: it
/// touches the record alone.
template <class T>
int ZeroImplausibleFigures(T& value) {
    if constexpr (std::same_as<T, bool> || std::is_enum_v<T> || engine::json::Text<T>) {
        return 0;
    } else if constexpr (std::integral<T> || std::floating_point<T>) {
        if (IsPlausible(value)) return 0;
        value = 0;
        return 1;
    } else if constexpr (engine::json::Nullable<T>) {
        using Value = std::remove_reference_t<decltype(*value)>;
        if constexpr (std::is_const_v<Value>) {
            return 0;
        } else {
            return value ? ZeroImplausibleFigures(*value) : 0;
        }
    } else if constexpr (engine::json::Map<T>) {
        int found = 0;
        for (auto& entry : value) found += ZeroImplausibleFigures(entry.second);
        return found;
    } else if constexpr (engine::json::List<T>) {
        using Entry = typename T::value_type;
        int found = 0;
        // The one list of fractions holds a city's weekly shares of traffic, and where nobody else flies the
        // player's share is endless.
        if constexpr (!std::same_as<Entry, bool> && !std::floating_point<Entry>) {
            for (auto& entry : value) found += ZeroImplausibleFigures(entry);
        }
        return found;
    } else {
        int found = 0;
        auto field = [&found](const auto& /*name*/, auto& member) {
            found += ZeroImplausibleFigures(member);
        };
        engine::json::VisitFields(value, field);
        return found + ZeroNegativeFigures(value);
    }
}

}  // namespace airline
