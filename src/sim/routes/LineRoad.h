#pragma once

#include "app/save/SerializableVector3.h"
#include "engine/scene/Object.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;

struct LineRoadSave {
    int id = 0;
    int startCity = -1;
    int endCity = -1;
    /// From the start city to the end city.
    std::vector<SerializableVector3> path;
    /// In globe units.
    float distance = 0;
    std::vector<int> airplanes;
    Money lastProfit = 0;

    void Fields(auto& field) {
        field("id", id);
        field("startCity", startCity);
        field("endCity", endCity);
        field("path", path);
        field("distance", distance);
        field("airplanes", airplanes);
        field("lastProfit", lastProfit);
    }
};

/// A route between two cities. It lives for as long as an airplane is assigned to it.
class LineRoad : public engine::Component {
public:
    LineRoadSave saved;
    /// Called when a restore has ended.
    std::function<void()> _action;

    int id() const { return saved.id; }
    /// These throw when the record names no city.
    City& startCity() const;
    City& endCity() const;
    City& OtherEnd(const City& city) const;

    /// Those of `saved.airplanes` that are in the fleet.
    std::vector<AirplanePtr> Airplanes() const;
    /// The points in the order in which a flight from this end passes them.
    std::vector<SerializableVector3> PathFrom(const City& origin) const;

    Money GetProfit(bool writeLastValue);
    Money GetProfitInWeek() const;
    Money GetProfitInWeekWithLeasing() const;
    bool isLeasingAnyAirplanes() const;
    std::int64_t GetTrafficPassangers() const;

    void Draw();
    /// Shows whether departures are running or held.
    void Active(bool active);
    void SetFilter(int level, bool value);

    /// Takes the two cities off each other's lists of connections.
    void Disconnect() const;
    /// Takes the route out of the game, and has the transit paths rebuilt.
    void Delete();

    /// Draws a loaded route, and puts its airborne airplanes back into the air, one in each frame.
    void SetLineRoad() { StartRoutine(_Load()); }
    engine::Routine _Load();

private:
    engine::Routine DropAsBroken(int airplaneId);
    /// Whether the airplane was in the air.
    bool Restore(const AirplanePtr& airplane) const;
};

}  // namespace airline
