#pragma once

#include "engine/scene/Object.h"

/// The layers of the objects on the globe, and the masks that the pointer is cast against.
namespace airline::layer {

inline constexpr int kEarth = 8;
/// The same ball again, carrying the map of sea and land.
inline constexpr int kOcean = 9;
inline constexpr int kCity = 10;
inline constexpr int kAirplane = 11;

/// For finding what the pointer is on, be it a city or an airplane. The earth hides what lies on its far
/// side, and of a city and an airplane that are both within reach the nearer one is hit.
inline constexpr engine::LayerMask kPickable =
    engine::MaskOf(kEarth) | engine::MaskOf(kCity) | engine::MaskOf(kAirplane);

}  // namespace airline::layer

/// What is drawn over what on the globe.
namespace airline::order {

/// Storms keep the order that every drawable starts with, 0.
enum : int { kEarth = -1, kStorms, kRangeRing, kRoutes, kCities, kAirplaneShadows, kAirplanes, kNames };

}  // namespace airline::order
