#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "sim/world/WorldData.h"

/// What the game's code takes for granted about its data. Every check throws WorldError.
namespace airline::world_rules {

inline constexpr int kAirplaneClasses = 5;
inline constexpr int kTopCityLevel = 5;

/// One place in a data file, which takes the blame for a broken rule.
class Entry {
public:
    Entry(std::string_view file, std::string_view name) : place_(fmt::format("{}: {}", file, name)) {}
    /// An element of a file that is a list.
    Entry(std::string_view file, std::size_t index, std::string_view name)
        : Entry(file, fmt::format("[{}] {}", index, name)) {}

    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
        if (!holds) {
            throw WorldError(place_ + ": " + fmt::format(reason, std::forward<Args>(args)...));
        }
    }

    void RequireBetween(std::string_view field, double value, double least, double most) const {
        Require(value >= least && value <= most, "{} is {}, not between {} and {}", field, value, least,
                most);
    }

    void RequirePositive(std::string_view field, double value) const {
        Require(value > 0, "{} is {}, not above 0", field, value);
    }

    void RequireSize(std::string_view field, const auto& list, std::size_t size) const {
        Require(list.size() == size, "{} has {} entries, not {}", field, list.size(), size);
    }

    /// Look-ups give the first match, so a second entry with the same key could never be reached.
    void RequireUnique(std::string_view field, const auto& list, std::size_t index, auto key) const {
        const auto first = std::ranges::find(list, list[index].*key, key);
        Require(std::cmp_equal(first - list.begin(), index), "{} {} is used twice", field, list[index].*key);
    }

    void RequireCity(std::string_view field, int id, const WorldData& world) const {
        Require(id >= 0 && id < std::ssize(world.cities), "{} names the unknown city {}", field, id);
    }

    void RequireOnGlobe(float latitude, float longitude) const {
        RequireBetween("latitude", latitude, -90, 90);
        RequireBetween("longitude", longitude, -180, 180);
    }

private:
    std::string place_;
};

void CheckTuning(const WorldData& world);
void CheckPlaces(const WorldData& world);
void CheckAirplanes(const WorldData& world);
/// The books, banks, market, problems, challenges and storms.
void CheckCompany(const WorldData& world);

}  // namespace airline::world_rules
