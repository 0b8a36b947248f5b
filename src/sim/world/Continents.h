#pragma once

#include <array>
#include <string_view>

namespace airline {

/// The values of City::nameIcon, which are also the names of the continents' sprites.
inline constexpr std::array<std::string_view, 6> kContinents{"europe", "north_america", "south_america",
                                                             "africa", "asia",          "oceania"};

}  // namespace airline
