#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace airline {

/// The continents as cities, challenges and texts name them.
inline constexpr std::array<std::string_view, 6> kContinents{"europe", "north_america", "south_america",
                                                             "africa", "asia",          "oceania"};

/// In the same order.
inline constexpr std::array<engine::Color, kContinents.size()> kContinentColors{
    engine::Color::Hex(0x7FD4FF), engine::Color::Hex(0xFF8F7A), engine::Color::Hex(0xA8E66B),
    engine::Color::Hex(0xFFE27A), engine::Color::Hex(0xD9A3FF), engine::Color::Hex(0x5FE8D0)};

}  // namespace airline
