#pragma once

#include <array>
#include <vector>

namespace airline {

/// How often airplanes come on offer, and which.
struct MarketData {
    /// The odds within one category of offers.
    struct ChanceType {
        /// Percent of the attempts that become an offer.
        float chance = 0;
        /// Relative weights of the airplane classes.
        std::array<float, 5> chanceTypesPerLevel{};

        void Fields(auto& field) {
            field("chance", chance);
            field("chanceTypesPerLevel", chanceTypesPerLevel);
        }
    };

    /// Days' worth of offers that a new game starts with.
    int maxInit = 10;
    /// Percent of the days on which anything is offered at all.
    float chance = 50;
    /// Used, new, leasing.
    std::vector<ChanceType> chanceTypes = std::vector<ChanceType>(3);
    /// An airplane built after this year counts as new.
    int newAirplaneFromYear = 2000;
    /// Offers kept in each category.
    int maxAirplanes = 2;
    /// Ids of the types that a new game finds on offer. The tutorial buys the third.
    std::vector<int> initAirplanes;
    /// The makers' mark-up.
    int percentToAddPrice = 20;

    void Fields(auto& field) {
        field("maxInit", maxInit);
        field("chance", chance);
        field("chanceTypes", chanceTypes);
        field("newAirplaneFromYear", newAirplaneFromYear);
        field("maxAirplanes", maxAirplanes);
        field("initAirplanes", initAirplanes);
        field("percentToAddPrice", percentToAddPrice);
    }
};

}  // namespace airline
