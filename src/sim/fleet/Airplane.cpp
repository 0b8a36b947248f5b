/*
 * Keeps the running figures of an airplane on its route: its seats, its load and its profits by
 * day and over a longer series. The figures gather in tempValues. AddHistory condenses them into a
 * short list of past routes, and StartRouteAfresh wipes them, so a route has to be recorded before
 * it is reset.
 */
#include "sim/fleet/Airplane.h"

#include "engine/math/Checked.h"
#include "engine/math/Math.h"
#include "sim/Lists.h"

namespace airline {
namespace {

constexpr std::size_t kRoutesRemembered = 3;
constexpr std::size_t kWeeksRemembered = 30;

// An empty series gets its first entry here, since back() needs one.
void AddToNewest(std::vector<std::int64_t>& series, std::int64_t value) {
    if (series.empty()) series.push_back(0);
    engine::AddTo(series.back(), value);
}

}  // namespace

void Airplane::TempValues::ResetWeekStat(int day) {
    GetDayStat(day).profit = 0;
    GetDayStatTraffic(day).profit = 0;
}

void Airplane::TempValues::SetYearStat(std::int64_t value) {
    AddToNewest(yearStat, value);
}

void Airplane::TempValues::SetYearStatTraffic(std::int64_t value) {
    AddToNewest(yearStatTraffic, value);
}

// Opens a new entry for later sums to go into. At 30 entries the oldest goes first, so the length
// stays at 30.
void Airplane::TempValues::AddYearStat() {
    for (auto* series : {&yearStat, &yearStatTraffic}) {
        if (series->size() >= kWeeksRemembered) series->erase(series->begin());
        series->push_back(0);
    }
}

Money Airplane::TempValues::GetStat_Profit() const {
    return SumOf(weekStat, &WeekStat::profit);
}

Passanger* Airplane::TempValues::GetFreeSeat() {
    const auto seat = std::ranges::find_if(passangers, &Passanger::IsFree);
    return seat == passangers.end() ? nullptr : &*seat;
}

int Airplane::TempValues::GetPassangers() const {
    return engine::Count(passangers) -
           static_cast<int>(std::ranges::count_if(passangers, &Passanger::IsFree));
}

// A position at the origin stands for an airplane that is not in the air.
bool Airplane::IsAirborne() const {
    return !engine::IsSamePoint(tempValues.position.BrellVector(), engine::Vec3(0));
}

// In percent: 300 passengers over 2 flights with 200 seats give 75. Without flights it is 0.
float Airplane::AverageLoad() const {
    if (tempValues.allFly == 0) return 0;
    return static_cast<float>(tempValues.allFlyPassangers) / static_cast<float>(tempValues.allFly) /
           static_cast<float>(obj->passangersSeat) * 100;
}

void Airplane::ProvideSeats() {
    if (engine::Count(tempValues.passangers) >= obj->passangersSeat) return;
    // Replaces the whole list, so whoever sat in the shorter one is gone.
    tempValues.passangers.assign(static_cast<std::size_t>(obj->passangersSeat), Passanger::EmptySeat());
}

void Airplane::StartRouteAfresh() {
    // Everything but the leasing days falls back to its default.
    tempValues = {.tempDaysPayLeasing = tempValues.tempDaysPayLeasing};
}

void Airplane::AddHistory(int city1, int city2, Money profit, Money profitInWeek, int seats,
                          std::string description) {
    if (history.size() >= kRoutesRemembered) history.erase(history.begin());
    history.push_back({city1, city2, profit, profitInWeek, seats, std::move(description)});
}

void Airplane::AddHistory(std::string description) {
    AddHistory(departureCityID, destinationCityID, tempValues.allFlyProfit, tempValues.GetStat_Profit(),
               engine::Truncate(AverageLoad()), std::move(description));
}

}  // namespace airline
