#pragma once

#include "globe/pointer/CityHover.h"
#include "screens/common/CityLine.h"

namespace airline {

/// A destination in a list of passengers, with the number of those bound for it. A click opens that city.
class UIPassangerCityCountItem : public CityHover, public CityLine {
public:
    /// The least width of a row in a grid.
    static constexpr float kWidth = 160;

    ui::Ref<ui::Label> textCount;
    std::string nameCity, nameAirport, codeAirport;

    /// A tile for a grid, and a row that also names the country and the airport.
    static UIPassangerCityCountItem& Create(engine::Object& parent);
    static UIPassangerCityCountItem& CreateLine(engine::Object& parent);

    void Set(City& destination, int count);
    void OpneCity();
    void Click() override { OpneCity(); }
    static void ShowPanel(bool /*shown*/) {}
};

}  // namespace airline
