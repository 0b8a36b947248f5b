#pragma once

#include <cstdint>
#include <string>

namespace airline {

/// An airplane type of the catalogue. Its figures are those of an airplane built in `yearMax`.
struct AirplanePlorvant {
    /// The terms on which the type is leased.
    struct Leasing {
        int levelCompany = 0;
        int costInWeek = 0;
        /// Days between two payments.
        int daysPaying = 0;

        void Fields(auto& field) {
            field("levelCompany", levelCompany);
            field("costInWeek", costInWeek);
            field("daysPaying", daysPaying);
        }
    };

    /// A path under the data folder.
    std::string sprite;
    int id = 0;
    std::string nameAirplane;
    std::string nameManufacture;
    int yearMin = 0;
    int yearMax = 2022;
    /// In km/h.
    float speedReal = 0;
    /// The range in km.
    float lengthFlightReal = 0;
    int passangersSeat = 0;
    std::int64_t cost = 0;
    /// For each game hour.
    int costFly = 0;
    /// The turnaround in game hours.
    float timeToService = 0;
    /// For each km of range.
    float costToService = 0;
    /// For each flight.
    float costEnsurance = 0;
    bool canFlyOcean = false;
    int classFlight = 0;
    /// The worth never falls below this.
    int minCostUsed = 0;
    /// Names the model that flies the type on the globe. Types may share one.
    std::string prefab;
    /// Worth lost for each game hour in the air.
    float speedDownPrice = 1;
    float monthManufacture = 6;
    std::int64_t maxCostRepaire = 0;
    std::int64_t maxCostRepaireDamaged = 0;
    // In months.
    float maxTimeRepaire = 0;
    float maxTimeRepaireDamaged = 0;
    Leasing leasing;

    /// In globe units for each game hour.
    float speed() const;
    /// The range in globe units.
    float lengthFlight() const;
    float servicePrice() const { return costToService * lengthFlightReal; }

    // The figures of an airplane that was built in `year`: the older, the cheaper to buy and the dearer to
    // run.
    std::int64_t CalculatePrice(int year) const;
    std::int64_t CalculateServiceCost(int year) const;
    float CalculateServiceTime(int year) const;
    std::int64_t CalculateCostFly(int year) const;
    std::int64_t CalculatePriceRepaire(int year) const;
    std::int64_t CalculateLeasing(int year) const;
    /// Months between two repairs.
    static float CalculateTimeRepaire(int year);

    /// 0 for the newest airplane of the type, 1 for the oldest.
    float PercentYear(int year) const;
    static float PercentValue(float age) { return 1 - age; }
    float CalcPriceRepairByYear() const;

    void Fields(auto& field) {
        field("sprite", sprite);
        field("id", id);
        field("nameAirplane", nameAirplane);
        field("nameManufacture", nameManufacture);
        field("yearMin", yearMin);
        field("yearMax", yearMax);
        field("speedReal", speedReal);
        field("lengthFlightReal", lengthFlightReal);
        field("passangersSeat", passangersSeat);
        field("cost", cost);
        field("costFly", costFly);
        field("timeToService", timeToService);
        field("costToService", costToService);
        field("costEnsurance", costEnsurance);
        field("canFlyOcean", canFlyOcean);
        field("classFlight", classFlight);
        field("minCostUsed", minCostUsed);
        field("prefab", prefab);
        field("speedDownPrice", speedDownPrice);
        field("monthManufacture", monthManufacture);
        field("maxCostRepaire", maxCostRepaire);
        field("maxCostRepaireDamaged", maxCostRepaireDamaged);
        field("maxTimeRepaire", maxTimeRepaire);
        field("maxTimeRepaireDamaged", maxTimeRepaireDamaged);
        field("leasing", leasing);
    }
};

}  // namespace airline
