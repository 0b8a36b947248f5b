#pragma once

#include "sim/fleet/Airplane.h"

namespace airline {

class City;
class LineRoad;

/// Gives the player an airplane of that class for nothing and puts it on the route between two cities, which
/// is made when it is missing. No rule is asked, and the transit paths stay as they are.
AirplanePtr QuickAirplaneOnRoute(City& from, const City& to, int airplaneClass = 0);

}  // namespace airline
