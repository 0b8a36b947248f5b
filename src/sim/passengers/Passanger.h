#pragma once

#include <cstdint>

#include <boost/container/small_vector.hpp>

namespace airline {

class City;

/// The ids of the cities that a trip goes through, its destination last. It is short enough to need no
/// allocation.
using CityPath = boost::container::small_vector<std::int16_t, 12>;

/// One passenger, or one empty place for a passenger: in a waiting pool, a terminal or an airplane.
struct Passanger {
    // The timer `t` also tells what has become of a place.
    static constexpr int kEmpty = -5'000'000;
    /// Patience on reaching a terminal.
    static constexpr int kTransferPatience = 300'000;
    /// A timer in the pool, and one in a terminal, stops once it is below these.
    static constexpr int kPoolTimerFloor = -99;
    static constexpr int kTerminalTimerFloor = -99'999;
    static constexpr int kLowestToBoard = -129'999;
    static constexpr int kLowestPresent = -299'999;

    /// The patience that is left, and what it began with, in ticks.
    int t = 0;
    int ts = 0;
    /// The number of legs of the whole trip.
    int tr = 0;
    /// Boarded from a terminal.
    bool fT = false;
    /// Put up in the hotel today.
    bool h = false;
    CityPath p;

    void Fields(auto& field) {
        field("t", t);
        field("ts", ts);
        field("tr", tr);
        field("p", p);
        field("fT", fT);
        field("h", h);
    }

    static Passanger EmptySeat() { return {.t = kEmpty, .tr = 1}; }

    bool IsFree() const { return t <= kEmpty; }
    /// As the panels count passengers.
    bool IsPresent() const { return t >= kLowestPresent; }

    /// -1 when the path is empty.
    int nextDestinationCityID() const { return p.empty() ? -1 : p.front(); }
    int lastDestinationCityID() const { return p.empty() ? -1 : p.back(); }
    int GetLastDestionation() const { return lastDestinationCityID(); }
    /// 1 on arrival, 0 when patience is used up.
    float percentWait() const { return static_cast<float>(t) / static_cast<float>(ts); }

    void AddDestination(int id) { p.push_back(static_cast<std::int16_t>(id)); }
    void RemoveIdFromList() {
        if (p.size() > 1) p.erase(p.begin());
    }

    /// Appends the city's transit path to `id`, when it has one.
    void UpdatePath(const City& city, int id);

    void Clear() {
        t = kEmpty;
        h = false;
        p.clear();
    }

    void Add(int patience, int startPatience, const CityPath& path, int legs, bool fromTerminal) {
        t = patience;
        ts = startPatience;
        p = path;
        tr = legs;
        fT = fromTerminal;
    }
};

}  // namespace airline
