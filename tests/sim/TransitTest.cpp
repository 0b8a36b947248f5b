/*
 * Compares the transit paths stored in the cities with separately computed shortest distances
 * while roads come and go, then tries the search functions on small matrices. The fixture tests
 * change roads in the running game and call Settle before reading routes, because until the path
 * pass ends the stored paths may describe the old network. The last test needs no game.
 */
#include <random>

#include "SimTest.h"
#include "sim/transit/FindTransitPath.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

using testing::ElementsAre;

class TransitTest : public SimTest {
protected:
    /// A route with no airplane, which the paths do not know of yet.
    static LineRoad& Link(int fromId, int toId, float distance) {
        const std::array path{At(fromId).Position(), At(toId).Position()};
        LineRoad& road = Hub().CreateRoad(At(fromId), At(toId), path);
        // Replaces the length set at creation. The tests pass small whole numbers, whose float
        // sums are exact enough for ASSERT_EQ.
        road.saved.distance = distance;
        return road;
    }

    void Settle() {
        // The condition below can also hold before a pass has begun, so a new change first gets
        // two frames to be picked up.
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([] { return !ThreadPath::isRunning && Hub().queues.empty(); }));
    }

    // The stops exclude the start and include the destination; no route gives an empty path.
    static CityPath Path(int fromId, int toId) {
        const CityPath* path = At(fromId).GetRoute(toId);
        return path ? *path : CityPath{};
    }

    /// By relaxing every route until nothing changes, which shares nothing with the game's search.
    static std::vector<float> DistancesFrom(int startId) {
        std::vector<float> best(Hub().cities.size(), INFINITY);
        best.at(startId) = 0;
        // A shortest path has fewer roads than there are cities, so this many rounds is enough.
        // Unreached cities stay at INFINITY, since adding a distance to it changes nothing.
        for (std::size_t round = 0; round < best.size(); ++round) {
            for (const auto& road : Hub().roads) {
                float& start = best.at(road->saved.startCity);
                float& end = best.at(road->saved.endCity);
                start = std::min(start, end + road->saved.distance);
                end = std::min(end, start + road->saved.distance);
            }
        }
        return best;
    }

    static float LengthOfStoredPath(int fromId, int toId) {
        float length = 0;
        for (const int stop : Path(fromId, toId)) {
            const LineRoad* road = Hub().RoadBetween(At(std::exchange(fromId, stop)), At(stop));
            // No real distance is negative, so a path over a missing road fails the comparison.
            if (!road) return -1;
            length += road->saved.distance;
        }
        // An empty path leaves fromId as it was: 0 for a city to itself, INFINITY for another,
        // matching DistancesFrom.
        return fromId == toId ? length : INFINITY;
    }

    static void ExpectShortestPaths() {
        for (const auto& start : Hub().cities) {
            const std::vector<float> shortest = DistancesFrom(start->id);
            for (const auto& end : Hub().cities) {
                ASSERT_EQ(LengthOfStoredPath(start->id, end->id), shortest.at(end->id))
                    << start->id << " to " << end->id;
            }
        }
    }
};

TEST_F(TransitTest, PathsAreShortestWhileARandomNetworkGrowsAndShrinks) {
    constexpr int kCities = 14;
    world.cities.resize(kCities, world.cities.front());
    for (int id = 0; id < kCities; ++id) world.cities[id].id = id;
    StartDeserted();
    std::mt19937 random(7);
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    for (int change = 0; change < 60; ++change) {
        SCOPED_TRACE(change);
        const int from = below(kCities);
        // The offset is 1 to 13, so no city is paired with itself: from 13, offset 1 gives 14 % 14
        // = 0.
        const int to = (from + 1 + below(kCities - 1)) % kCities;
        if (LineRoad* road = Hub().RoadBetween(At(from), At(to))) {
            road->Disconnect();
            road->Delete();
        } else {
            Hub().RoadAdded(Link(from, to, static_cast<float>(1 + below(9))));
        }
        Settle();
        ASSERT_NO_FATAL_FAILURE(ExpectShortestPaths());
    }

    FindTransitPath::Distances walked;
    FindTransitPath::Start(walked, kCities);
    FindTransitPath::Distances listed = walked;
    for (const auto& start : Hub().cities) {
        FindTransitPath::WriteLinks(listed, *start, kCities);
        for (int end = 0; end < kCities; ++end) {
            // What this resets is kept between calls, outside the matrix, so it is cleared before
            // each walk.
            FindTransitPath::ResetExludes();
            FindTransitPath::CreateMatrix(walked, *start, -1, end, Hub().cities, kCities);
        }
    }
    EXPECT_EQ(listed, walked);
    EXPECT_EQ(
        FindTransitPath::CreateMatrixByJobs(listed, kCities, 0, kCities - 1),
        FindTransitPath::GetTransitPath(FindTransitPath::Search(listed, kCities), 0, kCities - 1, kCities));
}

TEST_F(TransitTest, ChangesDuringAPassCostOneMorePassAndRerouteThoseWaiting) {
    StartDeserted();
    game.log.Clear();
    for (int id = 0; id < 3; ++id) Hub().RoadAdded(Link(id, id + 1, 1));
    // The first link is already being handled by a pass; the other two wait and share the second
    // one.
    EXPECT_EQ(Hub().queues.size(), 2U);
    ASSERT_TRUE(game.RunUntil([] { return !ThreadPath::isRunning; }));
    // Set between the two passes, so the second must reroute them: 3 is now reachable through 1
    // and 2, while no road leads to 4.
    At(0).saved.passangers = {{.t = 90'000, .p = {3}}, {.t = 90'000, .p = {4}}};
    Settle();

    EXPECT_THAT(game.log.Lines(), testing::Contains("GenerateMatrixRoute").Times(2));
    EXPECT_TRUE(
        game.log.Contains("count generate route: 6, count back routes: 6, count has all connections: 4"));
    EXPECT_THAT(Path(3, 0), ElementsAre(2, 1, 0));
    EXPECT_THAT(At(0).saved.passangers.at(0).p, ElementsAre(1, 2, 3));
    EXPECT_THAT(At(0).saved.passangers.at(1).p, testing::IsEmpty());
}

TEST(FindTransitPath, OnlyAStrictlyShorterDetourWinsAndDenseNetworksAreNotSearched) {
    constexpr float kNone = FindTransitPath::INF;
    for (const auto& [direct, path] :
         std::map<float, std::vector<int>>{{kNone, {1, 2}}, {10, {1, 2}}, {5, {2}}}) {
        // Rows are starts and columns ends. The detour 0-1-2 costs 2 + 3 = 5, so it beats 10 or no
        // link, but a direct 5 ties and is kept.
        const FindTransitPath::Distances matrix{kNone, 2, direct, 2, kNone, 3, direct, 3, kNone};
        EXPECT_EQ(FindTransitPath::CreateMatrixByJobs(matrix, 3, 0, 2), path) << direct;
    }
    // The two sizes differ by one entry, which pins the exact point where the answer changes.
    EXPECT_FALSE(FindTransitPath::IsStraightRoute(FindTransitPath::Distances(20448, 1)));
    EXPECT_TRUE(FindTransitPath::IsStraightRoute(FindTransitPath::Distances(20449, 1)));
}

}  // namespace
}  // namespace airline
