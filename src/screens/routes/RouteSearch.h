#pragma once

#include <string_view>

namespace airline {
class City;
}

/// What one end of a route must be like for the route to be listed. A search is a term, or two with a comma
/// between.
namespace airline::route_search {

/// Whether `term` is part of the city's airport code, its name or its country's name.
bool Names(const City& city, std::string_view term);

/// The first term may also be the city's level; the second stands for airport codes alone.
bool Matches(const City& city, std::string_view search);

/// The continent's test, which heeds only the first term.
bool MatchesOn(int continent, const City& city, std::string_view search);

}  // namespace airline::route_search
