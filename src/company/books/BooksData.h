#pragma once

#include <array>
#include <cstdint>

namespace airline {

/// What the staff costs.
struct BooksData {
    /// Staff units that are paid whatever the network looks like.
    int constantPersonal = 10;
    /// Staff units for a route, by the highest airplane class on it.
    std::array<int, 5> personalOnCity{};
    /// For one staff unit.
    std::int64_t salaryOnWeek = 1000;

    void Fields(auto& field) {
        field("constantPersonal", constantPersonal);
        field("personalOnCity", personalOnCity);
        field("salaryOnWeek", salaryOnWeek);
    }
};

}  // namespace airline
