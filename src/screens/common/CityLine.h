#pragma once

#include "engine/ui/Ui.h"

namespace airline {

class City;

/// A city's mark as on the globe: its colour tells the continent, its size and its rings the level.
struct CityIcon {
    ui::Ref<> disc, core;

    ui::Node Layout();
    void Set(const City& city) const;
};

/// The part of a list's row that tells which city it stands for.
struct CityLine {
    CityIcon icon;
    ui::Ref<ui::Label> textCountry, textName, textCode;

    /// A row to be pressed, with `figure` at its right end.
    ui::Node Layout(ui::Node figure);
    /// Fills those of the labels that the row has.
    void Name(const City& city) const;
};

/// The country in its own colour, `separator`, and the city.
std::string CountryAndCityText(const City& city, std::string_view separator);
std::string CityLevelText(const City& city);
/// The passengers of the last seven days: all of them, and the player's.
std::string CityTrafficText(const City& city);

}  // namespace airline
