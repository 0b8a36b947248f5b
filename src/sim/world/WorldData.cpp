/*
 * Builds a world from the JSON files of one folder, checks it as a whole and answers look-ups by
 * key. Load fills every part before it calls Validate, because each check is handed the whole
 * world. A runtime_error from reading is turned into WorldError, the type that the checks throw,
 * so a caller has one type to catch for both.
 */
#include "sim/world/WorldData.h"

#include <algorithm>

#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "sim/world/WorldFiles.h"
#include "sim/world/WorldRules.h"

namespace airline {
namespace {

template <class T>
void Read(const std::filesystem::path& file, T& value) {
    // Exceptions that do not derive from runtime_error pass through unchanged.
    try {
        value = engine::ReadJsonFile<T>(file);
    } catch (const std::runtime_error& error) {
        throw WorldError(error.what());
    }
}

// Scans from the front and returns a pointer into the vector itself, which holds only until that
// vector is changed or destroyed.
template <class T>
const T* Find(const std::vector<T>& entries, auto field, const auto& wanted) {
    const auto found = std::ranges::find(entries, wanted, field);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

WorldData WorldData::Load(const std::filesystem::path& folder) {
    WorldData world;
    Read(folder / world_file::kTuning, world.tuning);
    Read(folder / world_file::kCountries, world.countries);
    Read(folder / world_file::kCities, world.cities);
    Read(folder / world_file::kAirplanes, world.airplanes);
    // This assigns the whole company, lists included, so it has to come before the three reads
    // that fill lists inside it.
    Read(folder / world_file::kCompany, world.company);
    Read(folder / world_file::kProblems, world.company.problems);
    Read(folder / world_file::kChallenges, world.company.challenges);
    Read(folder / world_file::kStorms, world.company.tracks);
    world.Validate();
    return world;
}

const WorldData& WorldData::Shipped() {
    // Initialised once, even with several threads calling. If Load throws, nothing is kept and the
    // next call reads the folder again.
    static const WorldData world = Load(engine::Paths::GameData("world"));
    return world;
}

void WorldData::Validate() const {
    // Each file is checked before those that refer to it, so that the blame falls on the right one.
    world_rules::CheckTuning(*this);
    world_rules::CheckPlaces(*this);
    world_rules::CheckAirplanes(*this);
    world_rules::CheckCompany(*this);
}

const Country* WorldData::FindCountry(std::string_view code) const {
    return Find(countries, &Country::code, code);
}

const CityData* WorldData::FindCity(std::string_view airportCode) const {
    return Find(cities, &CityData::airportCode, airportCode);
}

const AirplanePlorvant* WorldData::FindAirplane(int id) const {
    return Find(airplanes, &AirplanePlorvant::id, id);
}

}  // namespace airline
