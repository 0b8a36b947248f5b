#pragma once

#include "engine/threads/Routine.h"
#include "sim/passengers/Passanger.h"
#include "sim/transit/FindTransitPath.h"

namespace airline {

/// Stores a path for every pair of cities that the network joins. One is made for each pass, on its thread.
class PathBuilder {
public:
    PathBuilder(const std::vector<engine::Handle<City>>& citiesWithRoad, int cityCount);

    engine::Routine Run(FindTransitPath::Distances matrix);

    /// The ids of the cities that have been given a path.
    std::vector<int> listCityUpdate;
    /// The pairs that were searched for, and those that took the opposite direction's path.
    int searched = 0;
    int reversed = 0;

private:
    bool StoreReversed(City& start, int endId);
    bool StoreSearched(City& start, int endId);
    void Store(City& start, int endId, CityPath path);
    void PutInOrder(City& start) const;

    int cityCount_;
    /// Ascending.
    std::vector<int> servedIds_;
    /// Empty when the network is so dense that everybody flies direct.
    FindTransitPath::Successors successors_;
};

}  // namespace airline
