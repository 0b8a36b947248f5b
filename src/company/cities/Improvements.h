#pragma once

#include "sim/Units.h"

namespace airline {
class City;
}

/// What the player can pay for in a city. A purchase that its Can... test refuses changes nothing, and gives
/// false.
namespace airline::improve {

enum class Kind { Runway, Departure, Investment };

/// How many of this kind have been bought, and how many can be.
int Level(const City& city, Kind kind);
int TopLevel(const City& city, Kind kind);
bool IsComplete(const City& city, Kind kind);

/// Of the next one.
Money Cost(const City& city, Kind kind);
bool CanBuy(const City& city, Kind kind);
bool Buy(City& city, Kind kind);

/// A city takes one donation while it recovers from a storm.
bool NeedsDonation(const City& city);
bool CanDonate(const City& city);
bool Donate(City& city);

/// After the last improvement of departures, the player chooses the game hours between them from this range.
inline constexpr float kShortestInterval = 0.2f;
inline constexpr float kLongestInterval = 4;

}  // namespace airline::improve
