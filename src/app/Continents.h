#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace airline {

/// A continent as cities, challenges and texts name it, with the colour that it has everywhere.
struct Continent {
    std::string_view name;
    engine::Color color;
};

inline constexpr std::array<Continent, 6> kContinents = {{
    {"europe", engine::Color::Hex(0x7FD4FF)},
    {"north_america", engine::Color::Hex(0xFF8F7A)},
    {"south_america", engine::Color::Hex(0xA8E66B)},
    {"africa", engine::Color::Hex(0xFFE27A)},
    {"asia", engine::Color::Hex(0xD9A3FF)},
    {"oceania", engine::Color::Hex(0x5FE8D0)},
}};

}  // namespace airline
