#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "company/CompanyData.h"
#include "sim/Tuning.h"
#include "sim/city/CityData.h"
#include "sim/city/Country.h"
#include "sim/fleet/AirplanePlorvant.h"

namespace airline {

/// World data that the game cannot run on. The message names the file, the entry and the reason.
class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything the game scene is made from: read from a folder, or put together in code by a test.
struct WorldData {
    Tuning tuning;
    std::vector<Country> countries;
    std::vector<CityData> cities;
    std::vector<AirplanePlorvant> airplanes;
    CompanyData company;

    /// Reads and validates the files of `folder`. Throws WorldError.
    static WorldData Load(const std::filesystem::path& folder);
    /// The world that comes with the game, read at the first call. Throws WorldError.
    static const WorldData& Shipped();

    /// Throws WorldError at the first broken rule that the game's code relies on.
    void Validate() const;

    // Null when there is none.
    const Country* FindCountry(std::string_view code) const;
    const CityData* FindCity(std::string_view airportCode) const;
    const AirplanePlorvant* FindAirplane(int id) const;
};

}  // namespace airline
