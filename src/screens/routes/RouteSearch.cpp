/*
 * Judges one city at a time against the typed search, reading the texts that the player sees in
 * the current language.
 */
#include "screens/routes/RouteSearch.h"

#include "engine/io/Text.h"
#include "screens/filters/FilterContinent.h"
#include "sim/city/City.h"

namespace airline::route_search {

bool Names(const City& city, std::string_view term) {
    return engine::ContainsIgnoringCase(city.airportCode, term) ||
           engine::ContainsIgnoringCase(city.cityNameLang(), term) ||
           engine::ContainsIgnoringCase(city.GetCountry().nameLang(), term);
}

bool Matches(const City& city, std::string_view search) {
    const std::vector<std::string_view> terms = engine::Split(search, ",");
    // The level is compared as text, so "1" finds level 1 and level 10 alike.
    if (engine::Contains(std::to_string(city.level), terms.at(0)) || Names(city, terms.at(0))) return true;
    return terms.size() > 1 && !terms[1].empty() && engine::ContainsIgnoringCase(city.airportCode, terms[1]);
}

bool MatchesOn(int continent, const City& city, std::string_view search) {
    if (!FilterContinent::Admits(continent, city.nameIcon)) return false;
    const std::string_view term = search.substr(0, search.find(','));
    // An empty search admits the whole continent, but one that starts with its comma, such as
    // ",jfk", admits no city.
    return search.empty() || (!term.empty() && Names(city, term));
}

}  // namespace airline::route_search
