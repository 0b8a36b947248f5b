#pragma once

/// The keys of the hub's records, without the game's prefix.
namespace airline::save_key {

/// 1 once the game has been given its starting money.
inline constexpr auto kStarted = "_init";
inline constexpr auto kMoney = "_money";
inline constexpr auto kFleet = "_my_airplanes";
inline constexpr auto kOffers = "_shop_airplanes";
inline constexpr auto kManufacturerOffers = "_manufacture_airplanes";
inline constexpr auto kRoads = "_roads";
inline constexpr auto kCitiesWithRoad = "_cache_roads";
inline constexpr auto kRoadCount = "_count_cache_roads";
inline constexpr auto kQueuedRoads = "_queue_route";

}  // namespace airline::save_key
