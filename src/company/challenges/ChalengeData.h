#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace airline {

/// A goal that pays an award once it has been held for long enough.
struct ChalengeData {
    enum class Type { AllContinent, BuyAirplane, Route };

    friend constexpr auto EnumNames(Type) {
        return std::array<std::string_view, 3>{"AllContinent", "BuyAirplane", "Route"};
    }

    static constexpr int kNoCity = -1;

    int id = 0;
    /// A text key. The text may hold {icon}, {sum}, {city1} and {city2}.
    std::string label;
    Type type = Type::AllContinent;
    /// The continent to connect, as in City::nameIcon.
    std::string nameToCompare;
    /// Ids of the two cities to join.
    int city1 = kNoCity;
    int city2 = kNoCity;
    /// Game hours to hold the goal.
    float valueToFinish = 0;
    /// How far the goal is met; 1 is all the way.
    float valueForRunTime = 0;
    std::int64_t sumAward = 0;

    void Fields(auto& field) {
        field("id", id);
        field("label", label);
        field("type", type);
        field("nameToCompare", nameToCompare);
        field("city1", city1);
        field("city2", city2);
        field("valueToFinish", valueToFinish);
        field("valueForRunTime", valueForRunTime);
        field("sumAward", sumAward);
    }
};

}  // namespace airline
