/*
 * Makes one random graph and searches it twice for the same path, first with the plain search here
 * and then with the path finder's jobs. `Measure` times each search and words its result, and both
 * reports go into the label together. Graphs are square matrices in a flat array, with the edge
 * from i to j at i * n + j.
 */
#include "tools/paths/TestJobs.h"

#include <chrono>

#include "engine/math/Random.h"

namespace airline {
namespace {

constexpr int kFrom = 0;
constexpr int kTo = 2;
constexpr float kLightest = 0.5f;
constexpr float kHeaviest = 40;
constexpr auto kNoEdge = static_cast<float>(FindTransitPath::INF);

FindTransitPath::Distances RandomGraph(std::size_t count) {
    FindTransitPath::Distances graph(count * count);
    // The two directions between a pair of nodes are drawn separately, so an edge may exist one
    // way only.
    for (float& edge : graph)
        edge = engine::Random::Range(0, 2) == 1 ? kNoEdge : engine::Random::Range(kLightest, kHeaviest);
    return graph;
}

/// Runs a search, and gives its two lines of the report.
std::string Measure(std::string_view name, const std::function<std::vector<int>()>& search) {
    const auto start = std::chrono::steady_clock::now();
    std::string path;
    for (const int node : search()) path += fmt::format("{},", node);
    engine::log::Info("path: {}", path);
    // The clock stops after the path has been joined and logged, so both times include that.
    // Fractions are cut off: 0.9 ms reads as 0.
    const auto taken =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const std::string timing = fmt::format("{}: {} ms", name, taken.count());
    engine::log::Info("{}", timing);
    return timing + "\nresult: " + path;
}

}  // namespace

// The graph is taken by value because the search overwrites it with shortest distances, while
// `Start` still needs the original for the jobs.
FindTransitPath::Successors TestJobs::FloydWarshall(FindTransitPath::Distances graph, int count) {
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    FindTransitPath::Successors next(n * n);
    // Each first step starts out as the destination itself. With three nodes, cell 5 is row 1,
    // column 2, and gets 2. This holds for missing edges too, so an entry alone does not prove
    // that a way exists.
    for (std::size_t cell = 0; cell < next.size(); ++cell) next[cell] = static_cast<int>(cell % n);

    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            // Without a way from i to k, no path of this row can gain by passing k.
            if (graph.at(i * n + k) == kNoEdge) continue;
            for (std::size_t j = 0; j < n; ++j) {
                const float through = graph[i * n + k] + graph[k * n + j];
                // Of equal ways the earlier one stays. If the direct way costs 10 and the one
                // through k costs 4 + 3, the distance becomes 7, and the first step becomes the
                // one that leads towards k.
                if (graph[i * n + j] <= through) continue;
                graph[i * n + j] = through;
                next[i * n + j] = next[i * n + k];
            }
        }
    }
    return next;
}

void TestJobs::Start() {
    const int n = lenghtMatrix;
    // The destination is node 2, so there must be at least three nodes.
    if (n <= kTo) {
        text->SetText(fmt::format("The benchmark needs at least {} nodes; the graph has {}.", kTo + 1, n));
        return engine::log::Warning("{}", text->Text());
    }
    const auto graph = RandomGraph(static_cast<std::size_t>(n));
    const std::string mine = Measure(
        "mine", [&] { return FindTransitPath::GetTransitPath(FloydWarshall(graph, n), kFrom, kTo, n); });
    const std::string jobs =
        Measure("jobs", [&] { return FindTransitPath::CreateMatrixByJobs(graph, n, kFrom, kTo); });
    text->SetText(mine + "\n" + jobs);
}

}  // namespace airline
