#pragma once

#include <cstdint>
#include <vector>

namespace airline {

/// The figures that set the economy's pace.
struct Tuning {
    /// How often the airports of one level lose baggage.
    struct LostBaggage {
        int levelCity = 0;
        /// In percent.
        int chance = 80;
        float indexWithTraffic = 1;

        void Fields(auto& field) {
            field("levelCity", levelCity);
            field("chance", chance);
            field("indexWithTraffic", indexWithTraffic);
        }
    };

    /// The typical airplane of a class.
    struct ClassTicket {
        int classAirplane = 0;
        float speed = 0;
        float costFly = 0;
        int seats = 0;
        int costService = 0;
        int costEnsurance = 0;
        int lenghtFly = 0;

        void Fields(auto& field) {
            field("classAirplane", classAirplane);
            field("speed", speed);
            field("costFly", costFly);
            field("seats", seats);
            field("costService", costService);
            field("costEnsurance", costEnsurance);
            field("lenghtFly", lenghtFly);
        }
    };

    /// The balance; in the data, that of a new game.
    std::int64_t myMoney = 0;
    std::int64_t myMoneyRelaxing = 0;
    // Entry n ends company level n, and the last one wins the game.
    std::vector<std::int64_t> levelAssets;
    std::vector<std::int64_t> levelTraffic;
    std::vector<std::int64_t> levelAssetsRelaxing;
    std::vector<std::int64_t> levelTrafficRelaxing;
    std::vector<LostBaggage> levelLostBaggage;
    float indexMaxPassangers = 1;
    float indexCostInvestment = 3;
    /// Percent added to a build time for each order that the maker is already working on.
    int percentManufactureIndex = 40;
    /// Percent of the landings of an overdue airplane that go wrong.
    int caseOfEmergency = 40;
    float speedRestoreTraffic = 1;
    /// The multiple of the average fare above which passengers start to refuse.
    float indexSeatPrice = 1;
    std::int64_t donationRecoverySum = 5'000'000;
    float donationSpeedRecovery = 1.7f;
    /// The bonus in percent on a fare, by the number of legs of the trip.
    std::vector<float> addPrercentForEachTransitTicket;
    /// The mark-up in the average fare.
    int percentTickets = 20;
    float indexFuel = 1;
    std::int64_t sumSupport = 20'000'000;
    int monthsSupport = 3;
    std::vector<ClassTicket> averageFlightTicket;

    void Fields(auto& field) {
        field("myMoney", myMoney);
        field("myMoneyRelaxing", myMoneyRelaxing);
        field("levelAssets", levelAssets);
        field("levelTraffic", levelTraffic);
        field("levelAssetsRelaxing", levelAssetsRelaxing);
        field("levelTrafficRelaxing", levelTrafficRelaxing);
        field("levelLostBaggage", levelLostBaggage);
        field("indexMaxPassangers", indexMaxPassangers);
        field("indexCostInvestment", indexCostInvestment);
        field("percentManufactureIndex", percentManufactureIndex);
        field("caseOfEmergency", caseOfEmergency);
        field("speedRestoreTraffic", speedRestoreTraffic);
        field("indexSeatPrice", indexSeatPrice);
        field("donationRecoverySum", donationRecoverySum);
        field("donationSpeedRecovery", donationSpeedRecovery);
        field("addPrercentForEachTransitTicket", addPrercentForEachTransitTicket);
        field("percentTickets", percentTickets);
        field("indexFuel", indexFuel);
        field("sumSupport", sumSupport);
        field("monthsSupport", monthsSupport);
        field("averageFlightTicket", averageFlightTicket);
    }
};

}  // namespace airline
