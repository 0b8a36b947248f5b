#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace airline {

/// What a city is like before the player has touched it.
struct CityData {
    /// A band of build years by which passengers judge an airplane.
    struct YearRateAirplane {
        std::array<int, 2> years{};

        void Fields(auto& field) { field("years", years); }
    };

    /// A sum paid once, when the player's traffic reaches `percent` of everybody else's.
    struct Grant {
        float percent = 0;
        std::int64_t summ = 0;

        void Fields(auto& field) {
            field("percent", percent);
            field("summ", summ);
        }
    };

    /// A favourite destination and its weight.
    struct GeneratePassangerFavoriteRoad {
        int cityID = 0;
        float value = 0;

        void Fields(auto& field) {
            field("cityID", cityID);
            field("value", value);
        }
    };

    /// Also the index in the list of cities.
    int id = 0;
    std::string cityName;
    /// A Country::code.
    std::string country;
    std::string airportName;
    std::string airportCode;
    /// The company level that the airport asks for; it also scales the fees.
    int level = 0;
    float latitude = 0;
    float longitude = 0;
    /// The continent.
    std::string nameIcon;

    /// The size of the waiting pool.
    int maxPassangers = 3000;
    /// The range of a new passenger's patience, in ticks.
    std::array<int, 2> timerToCancelFlightPassanger{60000, 100000};
    /// For each month, the percent of the pool that is not refilled.
    std::array<int, 12> trafficOfYear{};
    std::vector<GeneratePassangerFavoriteRoad> passangerRndGenerateFavoriteRoad;
    /// The weight of all other destinations together.
    float otherCityChance = 10;
    std::vector<YearRateAirplane> yearAirplaneForRate{{{2010, 2010}}, {{2000, 2010}}, {{1990, 2000}}};

    /// Game hours between two departures.
    float timerToNextDeparture = 0;
    /// For each game hour, by airplane class.
    std::array<int, 5> costParking{};
    /// For one passenger and day.
    int costHotel = 8;
    // The last improvement of each list is never offered.
    std::vector<int> improveCostRunway{10000, 20000, 30000, 40000, 50000};
    std::vector<int> improveCostDeparture{10000, 20000, 30000, 40000, 50000};
    std::vector<float> improveValueDeparture{0.2f, 0.3f, 0.45f, 0.6f, 0.8f};
    std::vector<int> improveCostInvestment{10000, 20000, 30000, 40000, 50000};
    std::vector<float> improveValueInvestment{0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
    /// Terminal seats that each investment adds.
    int addLenghtTerminal = 500;
    std::vector<Grant> grants;

    /// Percent of the days.
    int chanceOfTheWind = 3;
    /// Percent of the frosty days.
    int chanceOfTheSnow = 3;
    /// For each month, the lowest (x) and highest (y) temperature.
    std::vector<glm::vec2> temperatureOfYear = std::vector<glm::vec2>(12, glm::vec2(5));
    /// Months to recover from a full hit.
    float timerRestoreAfterHuricane = 0;
    std::int64_t sumPenalityForDeleteRoad = 20'000'000;

    void Fields(auto& field) {
        field("id", id);
        field("cityName", cityName);
        field("country", country);
        field("airportName", airportName);
        field("airportCode", airportCode);
        field("level", level);
        field("latitude", latitude);
        field("longitude", longitude);
        field("nameIcon", nameIcon);
        field("maxPassangers", maxPassangers);
        field("timerToCancelFlightPassanger", timerToCancelFlightPassanger);
        field("trafficOfYear", trafficOfYear);
        field("passangerRndGenerateFavoriteRoad", passangerRndGenerateFavoriteRoad);
        field("otherCityChance", otherCityChance);
        field("yearAirplaneForRate", yearAirplaneForRate);
        field("timerToNextDeparture", timerToNextDeparture);
        field("costParking", costParking);
        field("costHotel", costHotel);
        field("improveCostRunway", improveCostRunway);
        field("improveCostDeparture", improveCostDeparture);
        field("improveValueDeparture", improveValueDeparture);
        field("improveCostInvestment", improveCostInvestment);
        field("improveValueInvestment", improveValueInvestment);
        field("addLenghtTerminal", addLenghtTerminal);
        field("grants", grants);
        field("chanceOfTheWind", chanceOfTheWind);
        field("chanceOfTheSnow", chanceOfTheSnow);
        field("temperatureOfYear", temperatureOfYear);
        field("timerRestoreAfterHuricane", timerRestoreAfterHuricane);
        field("sumPenalityForDeleteRoad", sumPenalityForDeleteRoad);
    }
};

}  // namespace airline
