/*
 * Turns five company figures into the ids of the achievements they have earned. Each figure has
 * its own ladder of thresholds, and one lambda climbs every ladder and appends to a shared list.
 * Nothing is remembered between calls, so ids that were earned long ago come back each time.
 */
#include "company/books/Milestones.h"

namespace airline {
namespace {

struct Rung {
    // The ids point at string literals, so they stay valid after the temporary ladders are gone.
    std::string_view id;
    std::int64_t threshold = 0;
};

constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;

}  // namespace

std::vector<std::string_view> Milestones::Reached() const {
    std::vector<std::string_view> ids;
    const auto climb = [&ids](std::int64_t measure, std::initializer_list<Rung> ladder) {
        for (const Rung& rung : ladder) {
            // The threshold itself counts, and the loop does not stop at the first hit: a profit
            // of 12,000,000 yields profit_1m, profit_5m and profit_10m.
            if (measure >= rung.threshold) ids.push_back(rung.id);
        }
    };
    climb(traffic, {{"traffic_5k", 5'000},
                    {"traffic_20k", 20'000},
                    {"traffic_100k", 100'000},
                    {"traffic_200k", 200'000},
                    {"traffic_300k", 300'000},
                    {"traffic_400k", 400'000},
                    {"traffic_700k", 700'000}});
    climb(profit, {{"profit_1m", kMillion},
                   {"profit_5m", 5 * kMillion},
                   {"profit_10m", 10 * kMillion},
                   {"profit_20m", 20 * kMillion},
                   {"profit_50m", 50 * kMillion}});
    climb(routes, {{"10_routes", 10},
                   {"50_routes", 50},
                   {"100_routes", 100},
                   {"200_routes", 200},
                   {"300_routes", 300}});
    climb(revenue, {{"earn_1m", kMillion},
                    {"earn_10m", 10 * kMillion},
                    {"earn_50m", 50 * kMillion},
                    {"earn_100m", 100 * kMillion},
                    {"earn_200m", 200 * kMillion}});
    climb(assets, {{"assets_1", kBillion}, {"assets_5", 5 * kBillion}, {"assets_10", 10 * kBillion}});
    return ids;
}

}  // namespace airline
