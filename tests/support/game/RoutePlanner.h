#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;

/// Judges routes for a scripted player, from what the panels show, and opens them under the route builder's
/// conditions. It needs no globe.
class RoutePlanner {
public:
    /// A route for one airplane.
    struct Plan {
        City* from = nullptr;
        City* to = nullptr;
        /// A guess at what it adds, before any leasing rate.
        double weeklyProfit = 0;
        /// For the runways that have to be built first.
        Money runways = 0;
    };

    /// The best route between two cities that favour each other: one that has not been tried, or only with
    /// a much smaller airplane.
    std::optional<Plan> Best(const Airplane& airplane);
    /// The farthest city that the airplane may fly to from `from`, whoever wants to go there. Null for none.
    static City* Farthest(const Airplane& airplane, const City& from);

    /// Builds the runways and puts the airplane on the route, in place of any other. False when the game
    /// would refuse it.
    bool Open(const AirplanePtr& airplane, City& from, City& to);
    /// Has a route considered again, once its airplane has left it for the workshop.
    void Reconsider(int oneId, int otherId);

private:
    struct Market {
        City* from = nullptr;
        City* to = nullptr;
        float kilometres = 0;
        /// The mean of the two directions.
        double fare = 0;
        /// Of the last airplane that was put on it.
        int seats = 0;
        double weeklyProfit = 0;
    };

    void Survey(const Airplane& airplane);
    Market* Find(int oneId, int otherId);
    static double WeeklyProfit(const Market& market, const Airplane& airplane);

    std::vector<Market> markets_;
};

}  // namespace airline
