/*
 * Names the JSON files that WorldData::Load looks for in its folder. Each name is tied there to
 * the type of the member it fills, so a renamed file needs a change only here.
 */
#pragma once

#include <string_view>

/// The files of a world folder.
namespace airline::world_file {

inline constexpr std::string_view kTuning = "tuning.json";
inline constexpr std::string_view kCountries = "countries.json";
inline constexpr std::string_view kCities = "cities.json";
inline constexpr std::string_view kAirplanes = "airplanes.json";
inline constexpr std::string_view kCompany = "company.json";
inline constexpr std::string_view kProblems = "problems.json";
inline constexpr std::string_view kChallenges = "challenges.json";
inline constexpr std::string_view kStorms = "storms.json";

}  // namespace airline::world_file
