/*
 * Checks the tuning lists, the countries and cities, and the airplane types. CheckPlaces sends
 * every city through CheckCity, which hands its Entry on to CheckDemand and CheckAirport so that
 * all three report under the same row. Many rules tie one list to another, such as a price to its
 * gain or a city's level to a row of the tuning. Sizes are required before elements are read by
 * position.
 */
#include <algorithm>
#include <functional>
#include <numeric>

#include "app/Continents.h"
#include "sim/world/WorldFiles.h"
#include "sim/world/WorldRules.h"

namespace airline::world_rules {
namespace {

constexpr std::size_t kMonths = 12;

/// A model's name becomes part of the path of its picture, so it may not reach out of its folder.
bool IsModelName(std::string_view name) {
    // all_of is true for an empty range, hence the separate test for an empty name. "jet_a"
    // passes, while "../jet", "Jet" and "jet_2" fail.
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

/// The level bars read both lists at the company's level and divide by the step from the level below.
void CheckThresholds(std::string_view name, const std::vector<std::int64_t>& thresholds, std::size_t levels) {
    const Entry entry(world_file::kTuning, name);
    // The size rule alone would accept an empty list when `levels` is 0, and front() below needs
    // an element.
    entry.Require(!thresholds.empty(), "has no thresholds");
    entry.RequireSize("the list", thresholds, levels);
    // adjacent_find with greater_equal looks for the first neighbours that do not rise. {100, 250,
    // 400} has none and passes; {100, 250, 250} fails, as its last step would be 0.
    entry.Require(thresholds.front() > 0 &&
                      std::ranges::adjacent_find(thresholds, std::greater_equal()) == thresholds.end(),
                  "the thresholds must be above 0 and rise");
}

void CheckDemand(const Entry& entry, const CityData& city, const WorldData& world) {
    entry.RequirePositive("maxPassangers", city.maxPassangers);
    const auto& patience = city.timerToCancelFlightPassanger;
    // The size comes first because the next rule reads both elements. Equal values fail there, so
    // the second is strictly longer.
    entry.RequireSize("timerToCancelFlightPassanger", patience, 2);
    entry.Require(0 < patience[0] && patience[0] < patience[1],
                  "timerToCancelFlightPassanger must be above 0 and rise");
    entry.RequireSize("trafficOfYear", city.trafficOfYear, kMonths);
    entry.RequirePositive("otherCityChance", city.otherCityChance);

    const auto& favourites = city.passangerRndGenerateFavoriteRoad;
    // A favourite must be a known city other than this one, listed once and with a value above 0.
    // For city 3, the favourites 5 and 5 fail, and so does 3.
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        entry.RequireCity("a favourite", favourites[i].cityID, world);
        entry.Require(favourites[i].cityID != city.id, "is its own favourite");
        entry.RequireUnique("the favourite", favourites, i, &CityData::GeneratePassangerFavoriteRoad::cityID);
        entry.RequirePositive("a favourite's value", favourites[i].value);
    }
}

void CheckAirport(const Entry& entry, const CityData& city) {
    entry.RequireSize("costParking", city.costParking, kAirplaneClasses);
    // Together with the size rule for improveValueDeparture, this guarantees at least one gain,
    // which `gains.end() - 1` below depends on.
    entry.Require(!city.improveCostRunway.empty() && !city.improveCostDeparture.empty() &&
                      !city.improveCostInvestment.empty(),
                  "each improvement needs at least one price");
    entry.RequireSize("improveValueDeparture", city.improveValueDeparture, city.improveCostDeparture.size());
    entry.RequireSize("improveValueInvestment", city.improveValueInvestment,
                      city.improveCostInvestment.size());

    // The last improvement of a list is never offered.
    const auto& gains = city.improveValueDeparture;
    // Leaves out the last gain from the sum. With a timer of 30 and gains {5, 8, 20} the sum is 13
    // and the rule holds, though all three make 33. The 0.0f makes the sum a float; an integer
    // start would cut off fractions at every step.
    entry.Require(city.timerToNextDeparture > std::accumulate(gains.begin(), gains.end() - 1, 0.0f),
                  "timerToNextDeparture must stay above 0 with every improvement");
}

void CheckCity(std::size_t index, const WorldData& world) {
    const CityData& city = world.cities[index];
    const Entry entry(world_file::kCities, index, city.airportCode);
    // Row 0 must have id 0, row 1 id 1 and so on, so gaps and reordered rows fail. cmp_equal
    // compares by value across signedness, so a negative id cannot match a large index.
    entry.Require(std::cmp_equal(city.id, index), "id is {}, but must be the index", city.id);
    entry.RequireUnique("airportCode", world.cities, index, &CityData::airportCode);
    entry.Require(world.FindCountry(city.country) != nullptr, "unknown country \"{}\"", city.country);
    entry.Require(std::ranges::count(kContinents, city.nameIcon) > 0, "unknown continent \"{}\"",
                  city.nameIcon);
    entry.RequireOnGlobe(city.latitude, city.longitude);
    entry.RequireBetween("level", city.level, 0, kTopCityLevel);
    // A level within the range is not enough: the lost baggage table needs a row for it as well.
    entry.Require(
        std::ranges::count(world.tuning.levelLostBaggage, city.level, &Tuning::LostBaggage::levelCity) > 0,
        "levelLostBaggage has no row for level {}", city.level);
    entry.RequireSize("temperatureOfYear", city.temperatureOfYear, kMonths);
    CheckDemand(entry, city, world);
    CheckAirport(entry, city);
}

}  // namespace

void CheckTuning(const WorldData& world) {
    const Tuning& tuning = world.tuning;
    // levelTraffic sets the number of levels, and the other three lists must have as many entries.
    // Its own size rule therefore holds by itself, and the rules on emptiness and rising values
    // are what test it.
    const std::size_t levels = tuning.levelTraffic.size();
    CheckThresholds("levelTraffic", tuning.levelTraffic, levels);
    CheckThresholds("levelAssets", tuning.levelAssets, levels);
    CheckThresholds("levelTrafficRelaxing", tuning.levelTrafficRelaxing, levels);
    CheckThresholds("levelAssetsRelaxing", tuning.levelAssetsRelaxing, levels);
    Entry(world_file::kTuning, "addPrercentForEachTransitTicket")
        .Require(!tuning.addPrercentForEachTransitTicket.empty(), "has no entries");
}

void CheckPlaces(const WorldData& world) {
    for (std::size_t i = 0; i < world.countries.size(); ++i) {
        Entry(world_file::kCountries, i, world.countries[i].name)
            .RequireUnique("code", world.countries, i, &Country::code);
    }
    // Stands before the loop, so that too short a list is reported as such and not through one of
    // its rows.
    Entry(world_file::kCities, "the list").Require(world.cities.size() >= 2, "a route needs two cities");
    for (std::size_t i = 0; i < world.cities.size(); ++i) {
        CheckCity(i, world);
    }
}

void CheckAirplanes(const WorldData& world) {
    for (std::size_t i = 0; i < world.airplanes.size(); ++i) {
        const AirplanePlorvant& type = world.airplanes[i];
        const Entry entry(world_file::kAirplanes, i, type.nameAirplane);
        entry.RequireUnique("id", world.airplanes, i, &AirplanePlorvant::id);
        // The same range of classes that CheckMarket walks when it looks for a type behind each
        // weight.
        entry.RequireBetween("classFlight", type.classFlight, 0, kAirplaneClasses - 1);
        // Equal years pass, for a type limited to a single year.
        entry.Require(type.yearMin <= type.yearMax, "yearMin is after yearMax");
        entry.RequirePositive("speedReal", type.speedReal);
        entry.RequirePositive("lengthFlightReal", type.lengthFlightReal);
        entry.RequirePositive("passangersSeat", type.passangersSeat);
        entry.Require(IsModelName(type.prefab), "prefab \"{}\" does not name a model", type.prefab);
        entry.RequirePositive("daysPaying", type.leasing.daysPaying);
    }
    // Applies whatever the market's weights are, and also catches an empty list, for which the
    // loop above checks nothing.
    Entry(world_file::kAirplanes, "the list")
        .Require(std::ranges::count(world.airplanes, 0, &AirplanePlorvant::classFlight) > 0,
                 "fares between small airports need a type of class 0");
}

}  // namespace airline::world_rules
