#pragma once

#include "engine/scene/Object.h"

/// The layers of the objects on the globe, and the masks that the pointer is cast against.
namespace airline::layer {

inline constexpr int kEarth = 8;
/// The same ball again, carrying the map of sea and land.
inline constexpr int kOcean = 9;
inline constexpr int kCity = 10;
inline constexpr int kAirplane = 11;

/// For finding the city under the pointer, and then the airplane. Each is cast on its own, so that a city
/// within reach wins over an airplane nearer to the pointer. The earth hides what lies on its far side.
inline constexpr engine::LayerMask kCityPick = engine::MaskOf(kEarth) | engine::MaskOf(kCity);
inline constexpr engine::LayerMask kAirplanePick = engine::MaskOf(kEarth) | engine::MaskOf(kAirplane);

}  // namespace airline::layer

/// What is drawn over what on the globe.
namespace airline::order {

/// Storms keep the order that every drawable starts with, 0.
enum : int { kEarth = -1, kStorms, kRangeRing, kRoutes, kCities, kAirplaneShadows, kAirplanes, kNames };

}  // namespace airline::order
