/*
 * Derives an airplane's figures from those of its type and the year it was built. PercentYear
 * turns the year into an age, AgeShare turns the age into a part of the base figure, and that part
 * is added to the running costs or taken off the price. The months between repairs and
 * CalcPriceRepairByYear go by decade instead, through WearByDecade.
 */
#include "sim/fleet/AirplanePlorvant.h"

#include "app/Utils.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

/// The percent by which the oldest airplane of a type differs from the newest, by the length of its
/// production run.
struct AgeSteps {
    float shortRun;
    float middleRun;
    float longRun;

    // Runs of up to 4 years count as short, 5 to 9 as middle, 10 or more as long.
    float For(const AirplanePlorvant& type) const {
        const int span = type.yearMax - type.yearMin;
        if (span < 5) return shortRun;
        return span <= 9 ? middleRun : longRun;
    }
};

constexpr AgeSteps kPriceSteps{30, 30, 30};
constexpr AgeSteps kServiceSteps{10, 30, 50};
constexpr AgeSteps kFlightSteps{2, 7, 5};
constexpr AgeSteps kRepairSteps{5, 15, 50};
constexpr AgeSteps kLeasingSteps{5, 15, 27};

constexpr int kLatestYear = 2022;
constexpr float kMonthsBetweenRepairsWhenNew = 72;

/// The part of `base` that age accounts for.
float AgeShare(const AirplanePlorvant& type, int year, AgeSteps steps, float base) {
    // With a single production year PercentYear would divide by zero.
    if (type.yearMax == type.yearMin) return 0;
    const float step = steps.For(type);
    // This comes to step * age * base / 100. For a run from 2002 to 2022, the year 2012 has the
    // age 0.5, so a step of 50 and a base of 200 give 50.
    return (step - AirplanePlorvant::PercentValue(type.PercentYear(year)) * step) * base / 100;
}

float Raised(const AirplanePlorvant& type, int year, AgeSteps steps, float base) {
    return base + AgeShare(type, year, steps, base);
}

std::int64_t RaisedSum(const AirplanePlorvant& type, int year, AgeSteps steps, std::int64_t base) {
    // Returning early also keeps the base exact, as a float cannot hold every integer above
    // 16,777,216.
    if (type.yearMax == type.yearMin) return base;
    return engine::Truncate<std::int64_t>(Raised(type, year, steps, static_cast<float>(base)));
}

/// In percent: 30 for the last decade, and 10 more for each of the four before it.
int WearByDecade(int year) {
    int percent = 30;
    // 1995 passes the tests for 2011 and 2001 and so gives 50.
    for (const int lastOfDecade : {2011, 2001, 1991, 1981}) percent += year <= lastOfDecade ? 10 : 0;
    return percent;
}

}  // namespace

float AirplanePlorvant::speed() const {
    return speedReal / Utils::CooficientSpeedAirplane;
}

float AirplanePlorvant::lengthFlight() const {
    return lengthFlightReal / Utils::CooficientRealWorld;
}

float AirplanePlorvant::PercentYear(int year) const {
    return static_cast<float>(engine::Subtract(yearMax, year)) / static_cast<float>(yearMax - yearMin);
}

std::int64_t AirplanePlorvant::CalculatePrice(int year) const {
    if (yearMax == yearMin) return cost;
    const auto price = static_cast<float>(cost);
    return engine::Truncate<std::int64_t>(price - AgeShare(*this, year, kPriceSteps, price));
}

std::int64_t AirplanePlorvant::CalculateServiceCost(int year) const {
    return engine::Truncate<std::int64_t>(Raised(*this, year, kServiceSteps, servicePrice()));
}

float AirplanePlorvant::CalculateServiceTime(int year) const {
    return Raised(*this, year, kServiceSteps, timeToService);
}

std::int64_t AirplanePlorvant::CalculateCostFly(int year) const {
    return RaisedSum(*this, year, kFlightSteps, costFly);
}

std::int64_t AirplanePlorvant::CalculatePriceRepaire(int year) const {
    return RaisedSum(*this, year, kRepairSteps, maxCostRepaire);
}

std::int64_t AirplanePlorvant::CalculateLeasing(int year) const {
    const int base = leasing.costInWeek;
    const int rate =
        engine::Add(base, engine::Truncate(AgeShare(*this, year, kLeasingSteps, static_cast<float>(base))));
    return rate < 0 ? base : rate;
}

float AirplanePlorvant::CalculateTimeRepaire(int year) {
    if (year == kLatestYear) return kMonthsBetweenRepairsWhenNew;
    // 2015 wears 30 percent and leaves 50.4 of the 72 months; 1980 wears 70 percent and leaves
    // 21.6.
    const auto wear = static_cast<float>(WearByDecade(year));
    return kMonthsBetweenRepairsWhenNew - wear * kMonthsBetweenRepairsWhenNew / 100;
}

float AirplanePlorvant::CalcPriceRepairByYear() const {
    const auto price = static_cast<float>(maxCostRepaire);
    // The type's yearMax counts here, not a building year: with 2005 the wear is 40, so a price of
    // 1,000 becomes 600.
    return price - static_cast<float>(WearByDecade(yearMax)) * price / 100;
}

}  // namespace airline
