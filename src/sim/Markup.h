#pragma once

#include <string>
#include <string_view>

#include "sim/Units.h"

namespace airline {

class City;
struct Airplane;

/// The rich text that notices, rows and panels have in common.
namespace markup {

/// A link's id is one of these, "_" and a number.
inline constexpr std::string_view kCityLink = "city";
inline constexpr std::string_view kAirplaneLink = "airplane";

std::string Orange(std::string_view text);
std::string Red(std::string_view text);
std::string OrangeMoney(Money amount);
std::string RedMoney(Money amount);

/// Without a label it shows the city's name.
std::string CityLink(const City& city);
std::string CityLink(const City& city, std::string_view label);
/// The link, followed by the country in brackets.
std::string CityLinkWithCountry(const City& city, std::string_view label);
std::string AirplaneLink(const Airplane& airplane);

}  // namespace markup
}  // namespace airline
