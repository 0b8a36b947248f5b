/*
 * Finds the shortest way between cities over the existing roads with the Floyd-Warshall algorithm.
 * A matrix is filled with "no link" by Start, given the direct roads by CreateMatrix or
 * WriteLinks, and then searched on one thread by Search or on all cores by CreateMatrixByJobs. The
 * search works on copies and yields successors: for each pair, the next city to go to.
 * GetTransitPath follows these to the end. Matrices are flat and square, row by row, with city ids
 * as indices.
 */
#include "sim/transit/FindTransitPath.h"

#include <chrono>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "engine/threads/Jobs.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr auto kNoLink = static_cast<float>(FindTransitPath::INF);
/// With more linked cells than this, the search is not worth its time.
constexpr int kMostLinksToSearch = 20448;
constexpr std::size_t kRowsPerBatch = 128;
constexpr std::size_t kPassengersPerBatch = 1024;

// With 10 cities, row 2 and column 3 give cell 23. Cell(count, 0, count) is one past the last cell
// and so the size of the matrix. The factors are widened first, so that the product does not
// overflow an int.
std::size_t Cell(int row, int column, int count) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(count) + static_cast<std::size_t>(column);
}

/// The two matrices that a search works on, and a job over them.
struct Workspace {
    Workspace(const FindTransitPath::Distances& matrix, int count)
        : successors(matrix.size()), distances(matrix.size()), job{count, matrix, successors, distances} {
        if (count < 0 || matrix.size() != Cell(count, 0, count))
            throw std::length_error("the matrix is not square");
    }

    // The job works on these two, so they are declared before it to be constructed first, and a
    // copied or moved workspace would not have a job of its own.
    FindTransitPath::Successors successors;
    FindTransitPath::Distances distances;
    FindTransitPath::WriteToDistanceJob job;
};

template <class Job>
void RunRows(const Job& job, std::size_t batch) {
    // Rows can be spread over cores because a job writes only to its own row.
    engine::ParallelFor(static_cast<std::size_t>(job.verticesCount), batch,
                        [&job](std::size_t begin, std::size_t end) {
                            for (std::size_t row = begin; row < end; ++row)
                                job.Execute(static_cast<int>(row));
                        });
}

// Writes one direction only, and leaves the cell as it is when there is no road.
void WriteLink(FindTransitPath::Distances& matrix, const City& start, const City& end, int count) {
    const LineRoad* road = Hub().RoadBetween(start, end);
    if (road) matrix.at(Cell(start.id, end.id, count)) = road->saved.distance;
}

template <class CellText>
void PrintRows(int from, int to, CellText cellText) {
    for (int row = from; row < to; ++row) {
        std::string line;
        for (int column = from; column < to; ++column) line += cellText(row, column);
        engine::log::Info("{}---{}", row, line);
    }
}

}  // namespace

void FindTransitPath::WriteToDistanceJob::Execute(int row) const {
    const std::size_t first = Cell(row, 0, verticesCount);
    std::copy_n(&graphs[first], verticesCount, &outputDistance[first]);
    // The first guess is to go straight to the column's city. It stays for a pair that is never
    // linked, so a path to a city out of reach reads as that single step.
    std::iota(&successorMatrix[first], &successorMatrix[first] + verticesCount, 0);
}

void FindTransitPath::CreateMatrixJob::Execute(int row) const {
    const int count = verticesCount;
    const float toK = outputDistance[Cell(row, k, count)];
    // Row k cannot improve in its own round, and the other rows are reading it.
    if (toK == kNoLink || row == k) return;
    const int towardsK = successorMatrix[Cell(row, k, count)];
    const float* __restrict fromK = &outputDistance[Cell(k, 0, count)];
    float* __restrict best = &outputDistance[Cell(row, 0, count)];
    int* __restrict next = &successorMatrix[Cell(row, 0, count)];
    // Free of branches, so that it is vectorised.
    for (int j = 0; j < count; ++j) {
        // If the known way is 700 and the detour 300 + 200, `shorter` is -1, all bits set, and the
        // step towards k is taken over. If the known way is 400, it is 0 and the old step stays.
        const float known = best[j];
        const float detour = toK + fromK[j];
        const int shorter = -static_cast<int>(known > detour);
        best[j] = known > detour ? detour : known;
        next[j] = (towardsK & shorter) | (next[j] & ~shorter);
    }
}

void FindTransitPath::WriteToDistanceSimpleJob::Execute() const {
    for (int row = 0; row < verticesCount; ++row) WriteToDistanceJob::Execute(row);
}

void FindTransitPath::CreateMatrixSimpleJob::Execute() const {
    // The round has to be the outer loop: a row may use k as a stop only after all rows have been
    // through the earlier rounds.
    for (CreateMatrixJob round{*this}; round.k < verticesCount; ++round.k) {
        for (int row = 0; row < verticesCount; ++row) round.Execute(row);
    }
}

void FindTransitPath::Start(Distances& matrix, int count) {
    matrix.assign(Cell(count, 0, count), kNoLink);
}

void FindTransitPath::CreateMatrix(Distances& matrix, const City& start, int exlude, int endPoint,
                                   const std::vector<engine::Handle<City>>& cities, int count) {
    // The city just left is barred for the rest of the walk, so the recursion cannot go back and
    // ends even where roads form a circle. Roads leading back to it are not written either.
    // `exludes` outlives the call and is not emptied here.
    AppendOnce(exludes, exlude);
    for (int next = 0; next < count; ++next) {
        if (!Contains(start.saved.citiConnections, next) || Contains(exludes, next)) continue;
        WriteLink(matrix, start, *cities.at(next), count);
        // The link to the end point is written, but the walk does not go on from there.
        if (next != endPoint) CreateMatrix(matrix, *cities.at(next), start.id, endPoint, cities, count);
    }
}

void FindTransitPath::WriteLinks(Distances& matrix, const City& start, int count) {
    for (const int next : start.saved.citiConnections) WriteLink(matrix, start, Hub().CityAt(next), count);
}

bool FindTransitPath::IsStraightRoute(const Distances& matrix) {
    // Counts cells, so a road entered in both directions counts twice. A matrix with exactly the
    // limit is still searched.
    return std::ssize(matrix) - std::ranges::count(matrix, kNoLink) > kMostLinksToSearch;
}

FindTransitPath::Successors FindTransitPath::Search(const Distances& matrix, int count) {
    Workspace space(matrix, count);
    WriteToDistanceSimpleJob{space.job}.Execute();
    CreateMatrixSimpleJob{space.job}.Execute();
    // The move is needed, since a member of a local object would otherwise be copied on return.
    return std::move(space.successors);
}

FindTransitPath::Successors FindTransitPath::FloydWarshall(const Distances& matrix, int count) {
    const auto start = std::chrono::steady_clock::now();
    Successors successors = Search(matrix, count);
    engine::log::Info("calculate FloydWarshall: {}ms",
                      (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
    return successors;
}

std::vector<int> FindTransitPath::CreateMatrixByJobs(const Distances& matrix, int lenghtMatrix, int start,
                                                     int end) {
    Workspace space(matrix, lenghtMatrix);
    RunRows(space.job, 1);
    // Only the rows of a round run in parallel. The rounds follow each other, as each reads what
    // the last one wrote.
    for (CreateMatrixJob round{space.job}; round.k < lenghtMatrix; ++round.k) RunRows(round, kRowsPerBatch);
    return GetTransitPath(space.successors, start, end, lenghtMatrix);
}

std::vector<int> FindTransitPath::GetTransitPath(const Successors& successors, int start, int end,
                                                 int count) {
    // The start is left out and the end is included: from 2 to 9 by way of 5 gives 5, 9. A way
    // without repeats has at most `count` cities, so a longer one means that the successors form a
    // loop.
    std::vector<int> path{successors.at(Cell(start, end, count))};
    while (path.back() != end) {
        if (engine::Count(path) > count) throw std::runtime_error("the transit path runs in a circle");
        path.push_back(successors.at(Cell(path.back(), end, count)));
    }
    return path;
}

void FindTransitPath::Print(const Distances& matrix, int count) {
    engine::log::Info("Shortest distances between every pair of vertices:");
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const float distance = matrix.at(Cell(row, column, count));
            if (distance == kNoLink) {
                engine::log::Info("{:>7}", "INF");
            } else {
                engine::log::Info("i: {}, j: {}, dst: {}", row, column, distance);
            }
        }
    }
}

void FindTransitPath::PrintMatrix(const Distances& matrix, int count, int from, int to) {
    PrintRows(from, to, [&](int row, int column) {
        return fmt::format("{} = {}/ ", column, matrix.at(Cell(row, column, count)));
    });
}

void FindTransitPath::PrintSuccessorMatrix(const Successors& successors, int count) {
    PrintRows(0, count, [&](int row, int column) {
        return fmt::format("{}/", successors.at(Cell(row, column, count)));
    });
}

void WhereJobs::Where(int destinationID, std::span<const Passanger> passengers,
                      std::vector<const Passanger*>& output) {
    // One char each and not vector<bool>, whose neighbours share a byte that two cores could write
    // at once. Collecting afterwards on one thread keeps the passengers' order. The output is
    // appended to, and its pointers hold only while the passengers stay in place.
    std::vector<char> matches(passengers.size());
    engine::ParallelFor(passengers.size(), kPassengersPerBatch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            matches[i] = static_cast<char>(passengers[i].t >= 0 &&
                                           passengers[i].nextDestinationCityID() == destinationID);
        }
    });
    for (std::size_t i = 0; i < passengers.size(); ++i) {
        if (matches[i] != 0) output.push_back(&passengers[i]);
    }
}

}  // namespace airline
