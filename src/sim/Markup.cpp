/*
 * Builds rich text by nesting: amounts are formatted first and then coloured, and both kinds of
 * link go through one helper that colours the label.
 */
#include "sim/Markup.h"

#include <fmt/format.h>

#include "app/text/StringExtensions.h"
#include "sim/city/City.h"

namespace airline::markup {
namespace {

// With kind "city" and id 12 the link's id is city_12.
std::string Link(std::string_view kind, int id, std::string_view label) {
    return fmt::format(R"(<link="{}_{}"><u color=#B99D17>{}</u></link>)", kind, id, Orange(label));
}

}  // namespace

std::string Orange(std::string_view text) {
    return fmt::format("<style=orange>{}</style>", text);
}

std::string Red(std::string_view text) {
    return fmt::format("<style=Red>{}</style>", text);
}

std::string OrangeMoney(Money amount) {
    return Orange(StringExtensions::ToUSD(amount));
}

std::string RedMoney(Money amount) {
    return Red(StringExtensions::ToUSD(amount));
}

std::string CityLink(const City& city) {
    return CityLink(city, city.cityNameLang());
}

std::string CityLink(const City& city, std::string_view label) {
    return Link(kCityLink, city.id, label);
}

// The country is added after the closing link tag, so only the label is part of the link.
std::string CityLinkWithCountry(const City& city, std::string_view label) {
    return fmt::format("{} (<color=#8E8662>{}</color>)", CityLink(city, label), city.GetCountry().nameLang());
}

// Needs `obj` to be set, as the label comes from it; airplanes that share a name differ only in
// the link's id.
std::string AirplaneLink(const Airplane& airplane) {
    return Link(kAirplaneLink, airplane.id, airplane.obj->nameAirplane);
}

}  // namespace airline::markup
