#pragma once

#include "engine/io/Text.h"
#include "sim/city/City.h"

namespace airline {

/// Whether the city's code, name or level holds the text of a search field. An empty text matches every city.
inline bool MatchesSearch(const City& city, std::string_view search) {
    const auto holds = [search](std::string_view text) { return engine::ContainsIgnoringCase(text, search); };
    return search.empty() || holds(city.airportCode) || holds(city.cityNameLang()) ||
           holds(std::to_string(city.level));
}

}  // namespace airline
