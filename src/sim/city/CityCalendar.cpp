// What a new day, and a passing storm, do to a city.
#include "company/storms/Huricane.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

/// A guest whose timer has sunk below this starts the new day at 0.
constexpr int kLongStay = -100'000;
constexpr float kRecoverySpreadPercent = 30;
constexpr float kShortestRecovery = 0.1f;

}  // namespace

void City::SetPassangerStat(int day, int /*lastDay*/) {
    // A weekday's slot still holds the count from a week ago, so it is cleared before the new day
    // adds to it.
    GetDayPassangerTraffic(day, saved.passangerTrafficCommon).count = 0;
    GetDayPassangerTraffic(day, saved.passangerTrafficYour).count = 0;

    auto& favourites = saved.passangerRndGenerateFavoriteRoad;
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        // Entries are paired by position, not by cityID, so both lists must keep the same order.
        // Half of the gap closes each day: a weight worn down from 10 to 4 recovers to 7.
        favourites[i].value += (passangerRndGenerateFavoriteRoad.at(i).value - favourites[i].value) * 0.5f;
    }
    if (!favourites.empty()) saved.otherCityChance = otherCityChance;
    RollWeather();

    for (Passanger& place : saved.terminal) {
        place.h = false;
        if (place.IsPresent() && place.t < kLongStay) place.t = 0;
        if (place.p.empty()) place.Clear();
    }
    moneyHotel = 0;
    saved.expenses = {};
}

void City::RollWeather() {
    saved.isWind = false;
    saved.isSnow = false;
    if (Hub().isRelaxingMode) return;
    saved.isWind = engine::Random::Range(0, 100) < chanceOfTheWind;
    // Months count from 1, list entries from 0.
    const engine::Vec2 range = temperatureOfYear.at(TimeController::instance->month - 1);
    if (engine::Random::Range(range.x, range.y) < 0)
        saved.isSnow = engine::Random::Range(0, 100) < chanceOfTheSnow;
}

void City::CallbackEndHuricane(const Huricane* storm) {
    if (!storm) return;
    const auto& hits = storm->saved->hitCities;
    const auto hit = std::ranges::find(hits, id, &HuricaneSave::HitCity::idCity);
    if (hit == hits.end()) throw std::invalid_argument("the storm never came near " + cityName);
    const float closeness = 1 - hit->distance / storm->radius();
    // Written as a negation so that a NaN, as from 0 divided by a radius of 0, is turned away
    // together with cities outside the radius.
    if (!(closeness >= 0)) return;

    // At closeness 0.5, power 0.8 and one month this gives 297.6 hours; the draw below then lies
    // between about 208 and 387.
    const float hours = closeness * saved.maxPower * MonthsToHours(timerRestoreAfterHuricane);
    const float spread = hours * kRecoverySpreadPercent / 100;
    const float drawn = hours - spread + rndBrell.NextFloat() * (2 * spread);
    // A draw this short counts as no damage, and the city is not recovering at all.
    saved.timerRestoreAfterHuricane = drawn < kShortestRecovery ? 0 : drawn;
    saved.timerRestoreAfterHuricaneDefault = saved.timerRestoreAfterHuricane;
}

}  // namespace airline
