/*
 * Turns the link matrix into stored routes between served cities. Run searches the network once,
 * then takes the start cities in ascending id order. StoreReversed first tries to flip the path
 * that a lower id stored earlier in the same pass, and StoreSearched reads the successor matrix
 * for the rest. That order is what makes the flipped paths fresh.
 */
#include "sim/transit/PathBuilder.h"

#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"

namespace airline {

using namespace std::chrono_literals;

PathBuilder::PathBuilder(const std::vector<engine::Handle<City>>& citiesWithRoad, int cityCount)
    : cityCount_(cityCount) {
    for (const auto& city : citiesWithRoad) servedIds_.push_back(city->id);
    std::ranges::sort(servedIds_);
}

engine::Routine PathBuilder::Run(FindTransitPath::Distances matrix) {
    if (!FindTransitPath::IsStraightRoute(matrix)) {
        successors_ = co_await engine::unlocked([&] { return FindTransitPath::Search(matrix, cityCount_); });
    }
    for (const int startId : servedIds_) {
        City& start = Hub().CityAt(startId);
        for (const int endId : servedIds_) {
            if (endId == startId || StoreReversed(start, endId)) continue;
            if (StoreSearched(start, endId)) co_await engine::sleep(1ms);
        }
        PutInOrder(start);
    }
}

bool PathBuilder::StoreReversed(City& start, int endId) {
    // A city that is still to come holds the paths of the last pass, which a new route may have outdated.
    const MartixRoute* back = endId < start.id ? Hub().GetBackRoute(start.id, endId) : nullptr;
    if (!back) return false;
    // The stored path leaves out its own start and ends at this city. Dropping that end, reversing
    // the rest and adding `endId` gives the way back: 2 to 9 as {5, 7, 9} becomes 9 to 2 as {7, 5,
    // 2}.
    CityPath path(std::next(back->pathToCity.rbegin()), back->pathToCity.rend());
    path.push_back(static_cast<CityPath::value_type>(endId));
    Store(start, endId, std::move(path));
    ++reversed;
    return true;
}

bool PathBuilder::StoreSearched(City& start, int endId) {
    if (!successors_.empty()) ++searched;
    if (!Contains(start.saved.allConnectionsRoad, endId)) {
        start.AllRouteDelete(start.id, endId);
        return false;
    }
    const std::vector<int> path =
        successors_.empty() ? std::vector{endId}
                            : FindTransitPath::GetTransitPath(successors_, start.id, endId, cityCount_);
    Store(start, endId, CityPath(path.begin(), path.end()));
    return true;
}

void PathBuilder::Store(City& start, int endId, CityPath path) {
    start.StoreRoute(endId, std::move(path));
    // The pairs of one start come one after another, so comparing with the last entry keeps the
    // list free of duplicates.
    if (listCityUpdate.empty() || listCityUpdate.back() != start.id) listCityUpdate.push_back(start.id);
}

void PathBuilder::PutInOrder(City& start) const {
    // Paths are replaced where they stand. A save lists the renewed ones last, by destination.
    const auto rank = [this](const MartixRoute& route) {
        // Unserved destinations rank -1 and keep their order in front: with 1 and 4 served, routes
        // to 4, 7, 1 become 7, 1, 4.
        return std::ranges::binary_search(servedIds_, route.endId) ? route.endId : -1;
    };
    if (std::ranges::is_sorted(start.saved.listMatrixRoutes, {}, rank)) return;
    std::ranges::stable_sort(start.saved.listMatrixRoutes, {}, rank);
    start.IndexRoutes();
}

}  // namespace airline
