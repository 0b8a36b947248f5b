// How the hub rebuilds the transit paths after the network has changed.
#include <chrono>

#include "app/analytics/MyAnalytics.h"
#include "company/books/MyCompany.h"
#include "company/challenges/Chalenges.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/transit/PathBuilder.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kCoolDownFrames = 15;

// The division by 1ms cuts to whole milliseconds before the conversion, so 1234.9 ms gives 1.234.
double SecondsSince(Clock::time_point start) {
    return static_cast<double>((Clock::now() - start) / 1ms) / 1000;
}

// The destination is read before the path is cleared, so that UpdatePath gets the old goal with
// the new start.
void Reroute(Passanger& passenger, const City& start) {
    const int destinationId = passenger.GetLastDestionation();
    passenger.p.clear();
    passenger.UpdatePath(start, destinationId);
}

}  // namespace

// A call during a pass is dropped, not queued. _DeleteRoad puts its own request in `queues` for
// that case.
void GameController::UpdateAllCitiesWithRoad() {
    if (ThreadPath::isRunning) return engine::log::Info("-- return create way");
    StartRoutine(_UpdateRoad());
}

// Runs beside the frames: it links the cities, starts the worker, polls until the pass has lowered
// the flag, then waits the cool-down and starts over if deletions were queued.
engine::Routine GameController::_UpdateRoad() {
    // Every road is entered from both ends. PathBuilder reverses paths, which holds only while
    // links go both ways.
    for (const auto& road : roads) {
        Connect(road->startCity(), road->saved.endCity);
        Connect(road->endCity(), road->saved.startCity);
    }
    // Raised before the worker starts. Otherwise the loop below could see false at once and end
    // its wait, and a second call could start another pass.
    ThreadPath::isRunning = true;
    Presenter::Current().CreateOpenCalculateUI();
    ThreadPath::thread = StartWorker(ThreadPath::kThreadName, engine::Priority::Lowest, RunPass());

    while (ThreadPath::isRunning) co_await engine::EndOfFrame();
    co_await engine::Frames(kCoolDownFrames);
    engine::log::Info("ThreadPath.isRunning {}", ThreadPath::isRunning);
    // A pass that has begun in the meantime needs its lists, and sees to the queue when it is done.
    if (queues.empty() || ThreadPath::isRunning) co_return;
    engine::log::Info("start to calculate from queue - {}/{}", queues.front().city1, queues.front().city2);
    // Connect only adds, so the links of deleted roads go away only by clearing the lists. One new
    // pass reads `roads` afresh and covers all queued deletions, which is why the whole queue is
    // emptied.
    ClearConnections();
    queues.clear();
    UpdateAllCitiesWithRoad();
}

// Both lists start with the direct neighbours. AddSaveAllConnections later extends
// allConnectionsRoad to everything reachable, while citiConnections stays direct.
void GameController::Connect(City& city, int otherId) {
    AppendOnce(cacheCitiesWithRoad, engine::Handle<City>(city));
    AppendOnce(city.saved.citiConnections, otherId);
    AppendOnce(city.saved.allConnectionsRoad, otherId);
}

void GameController::ClearConnections() {
    // The exchange empties the member and leaves the loop to walk the old list.
    for (const auto& city : std::exchange(cacheCitiesWithRoad, {})) {
        city->saved.allConnectionsRoad.clear();
        city->saved.citiConnections.clear();
    }
}

// The flag is lowered after the catch as well, so a pass that fails with a std::exception still
// ends the wait in _UpdateRoad and lets later updates start.
engine::Routine GameController::RunPass() {
    engine::Guarded([this] { AddSaveAllConnections(); });
    try {
        co_await GenerateMatrixRoute();
        // These copies describe the last pass that succeeded: an exception in GenerateMatrixRoute
        // skips them.
        cacheCountRoads = engine::Count(roads);
        cacheCitiesWithRoadSave.clear();
        for (const auto& city : cacheCitiesWithRoad) cacheCitiesWithRoadSave.push_back(city->id);
    } catch (const std::exception& error) {
        engine::log::Error("Exception: {}", error.what());
    }
    ThreadPath::isRunning = false;
    engine::log::Info("finish");
}

// Extends each list of direct neighbours to all cities that can be reached. With roads 0-1, 1-2
// and 2-3, city 0 starts with {1}, gains 2 from the list of 1, then 3 from the list of 2. Must run
// before PathBuilder, which drops routes to cities that are not in the list.
void GameController::AddSaveAllConnections() const {
    engine::log::Info("AddSaveAllConnections");
    for (const auto& city : cacheCitiesWithRoad) {
        std::vector<int>& reachable = city->saved.allConnectionsRoad;
        std::vector<char> isKnown(cities.size());
        // The city marks itself, or the links back from its neighbours would add it to its own
        // list.
        isKnown.at(city->id) = 1;
        for (const int cityId : reachable) isKnown.at(cityId) = 1;
        // The list grows while it is walked, at most until it holds every other city.
        for (std::size_t i = 0; i < reachable.size() && reachable.size() + 1 < cities.size(); ++i) {
            // As long as no road joins a city to itself, this is another city's list, so the
            // push_back does not invalidate the range being walked.
            for (const int beyond : CityAt(reachable[i]).saved.allConnectionsRoad) {
                if (std::exchange(isKnown.at(beyond), 1) == 0) reachable.push_back(beyond);
            }
        }
    }
    engine::log::Info("finish add to save connections");
}

// The matrix is written across several suspensions, so the caller must keep it alive until this is
// done. GenerateMatrixRoute does so by holding it in its own frame and awaiting the call.
engine::Routine GameController::BuildMatrix(std::vector<float>* matrix) const {
    const auto start = Clock::now();
    FindTransitPath::Start(*matrix, engine::Count(cities));
    engine::log::Info("start create matrix");
    for (const auto& city : cities) {
        if (city->saved.citiConnections.empty()) continue;
        FindTransitPath::WriteLinks(*matrix, *city, engine::Count(cities));
        co_await engine::sleep(1ms);
    }
    engine::log::Info("end create matrix: {}", SecondsSince(start));
}

// The steps depend on each other: the matrix feeds the search, the search stores the routes, and
// passengers are rerouted once the routes of all cities are in place.
engine::Routine GameController::GenerateMatrixRoute() {
    engine::log::Info("GenerateMatrixRoute");
    const auto start = Clock::now();
    PathBuilder builder(cacheCitiesWithRoad, engine::Count(cities));
    FindTransitPath::Distances matrix;
    co_await BuildMatrix(&matrix);
    co_await builder.Run(std::move(matrix));
    for (const int cityId : builder.listCityUpdate) {
        UpdatePassangersPath(CityAt(cityId));
        co_await engine::sleep(1ms);
    }

    const double seconds = SecondsSince(start);
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a lambda's, not the coroutine's
    const auto reachesAll = [this](const auto& city) {
        // A city's list leaves out the city itself, hence the + 1: among 5 served cities, one that
        // reaches all the others lists 4.
        return city->saved.allConnectionsRoad.size() + 1 == cacheCitiesWithRoad.size();
    };
    const auto reachingAll = static_cast<int>(std::ranges::count_if(cacheCitiesWithRoad, reachesAll));
    textFinishCalculate = fmt::format(
        "time: {}, count generate route: {}, count back routes: {}, count has all connections: {}", seconds,
        builder.searched, builder.reversed, reachingAll);
    engine::log::Info("{}", textFinishCalculate);
    MyAnalytics::SendEvent("generate_road", {{"time", seconds},
                                             {"generate_road", builder.searched},
                                             {"back_road", builder.reversed},
                                             {"has_all_connections", reachingAll}});
    MyCompany::instance->chalenges->UpdateDataStart();
}

// Waiting passengers whose timer lies from kTerminalTimerFloor up to 0 keep their path. Those in
// the terminal are rerouted from this city whatever their timer says, if present.
void GameController::UpdatePassangersPath(City& start) {
    for (Passanger& waiting : start.saved.passangers) {
        const bool isOverdue = waiting.IsPresent() && waiting.t < Passanger::kTerminalTimerFloor;
        if (waiting.t > 0 || isOverdue) Reroute(waiting, start);
    }
    for (Passanger& inTransit : start.saved.terminal) {
        if (inTransit.IsPresent()) Reroute(inTransit, start);
    }
}

// A start that still has a direct link to one of the two cities keeps its routes through that
// city. Without the link, it loses the routes that pass or end there. If 1 is linked to 2 but not
// to 3, deleting 2-3 removes its path {2, 3} and keeps {2}.
void GameController::DeleteRoad(const City& city, const City& city2, bool updateRoutes) {
    for (const auto& start : cacheCitiesWithRoad) {
        for (const int endId : {city.id, city2.id}) {
            if (Contains(start->saved.citiConnections, endId)) continue;
            std::erase_if(start->saved.listMatrixRoutes,
                          [endId](const MartixRoute& route) { return Contains(route.pathToCity, endId); });
        }
        start->IndexRoutes();
    }
    StartRoutine(_DeleteRoad(city.id, city2.id, updateRoutes));
}

// Takes ids, not references, because it resumes in a later frame. During a pass it only queues the
// request, since clearing would empty the lists that the worker is reading.
engine::Routine GameController::_DeleteRoad(int city1, int city2, bool updateRoutes) {
    co_await engine::EndOfFrame();
    // A route that is dropped during the load must not have the paths rebuilt from a part of the network.
    co_await WaitForLoad();
    if (ThreadPath::isRunning) {
        queues.push_back({city1, city2, true});
        engine::log::Info("Add to queue");
        co_return;
    }
    ClearConnections();
    if (updateRoutes) UpdateAllCitiesWithRoad();
}

const MartixRoute* GameController::FindRoute(int startId, int endId) const {
    return CityAt(startId).IsHasRoute(startId, endId);
}

int GameController::GetIndexCityRoads(const std::vector<engine::Handle<City>>& list, const City& city) {
    return GetIndex(city.id, list);
}

int GameController::GetIndex(int id, const std::vector<int>& list) {
    return IndexWhere(list, [id](int entry) { return entry == id; });
}

// Matches the very same object, while the overload below matches any entry with an equal id.
int GameController::GetIndex(const City& city, const std::vector<engine::Handle<City>>& list) {
    return IndexWhere(list, [&city](const auto& entry) { return entry == &city; });
}

int GameController::GetIndex(int id, const std::vector<engine::Handle<City>>& list) {
    return IndexWhere(list, [id](const auto& entry) { return entry->id == id; });
}

}  // namespace airline
