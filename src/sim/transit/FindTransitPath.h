#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"

namespace airline {

class City;
struct Passanger;

/// Shortest paths through the route network. A matrix has N x N cells, row by row, and is indexed by city
/// ids.
class FindTransitPath {
public:
    /// No link.
    static constexpr int INF = 99999;

    using Distances = std::vector<float>;
    /// Cell [i][j] is the city after i on the way to j.
    using Successors = std::vector<int>;

    /// Makes the row of one city ready for the search.
    struct WriteToDistanceJob {
        int verticesCount = 0;
        std::span<const float> graphs;
        std::span<int> successorMatrix;
        std::span<float> outputDistance;

        void Execute(int row) const;
    };

    /// Shortens the ways from one city by going through `k`. The rows of one `k` are independent.
    struct CreateMatrixJob : WriteToDistanceJob {
        int k = 0;

        void Execute(int row) const;
    };

    struct WriteToDistanceSimpleJob : WriteToDistanceJob {
        void Execute() const;
    };

    struct CreateMatrixSimpleJob : WriteToDistanceJob {
        void Execute() const;
    };

    static void Start(Distances& matrix, int count);
    static void ResetExludes() { exludes.clear(); }
    /// Writes the length of every link that it meets on a walk from `start`, which stops at `endPoint`.
    static void CreateMatrix(Distances& matrix, const City& start, int exlude, int endPoint,
                             const std::vector<engine::Handle<City>>& cities, int count);
    /// Writes the links of `start` alone. Done for every city, it gives what the walks between all pairs
    /// give.
    static void WriteLinks(Distances& matrix, const City& start, int count);
    /// Whether the network is so dense that everybody flies direct.
    static bool IsStraightRoute(const Distances& matrix);

    /// The search on one thread, which is the faster for a few hundred cities.
    static Successors Search(const Distances& matrix, int count);
    /// The same, timed.
    static Successors FloydWarshall(const Distances& matrix, int count);
    /// The search on all cores, and then the path.
    static std::vector<int> CreateMatrixByJobs(const Distances& matrix, int lenghtMatrix, int start, int end);
    /// The cities after `start`. Just `end` for a pair that nothing links.
    static std::vector<int> GetTransitPath(const Successors& successors, int start, int end, int count);

    static void Print(const Distances& matrix, int count);
    static void PrintMatrix(const Distances& matrix, int count) { PrintMatrix(matrix, count, 0, count); }
    static void PrintMatrix(const Distances& matrix, int count, int from, int to);
    static void PrintSuccessorMatrix(const Successors& successors, int count);

private:
    /// The cities that the walk has gone on from.
    static inline std::vector<int> exludes;
};

/// A parallel filter of passengers.
struct WhereJobs {
    /// Appends those who are waiting and whose next stop is this city.
    static void Where(int destinationID, std::span<const Passanger> passengers,
                      std::vector<const Passanger*>& output);
};

}  // namespace airline
