#pragma once

#include "engine/ui/Ui.h"
#include "globe/pointer/CityHover.h"

namespace airline {

/// A destination in a list of passengers, with the number of those bound for it. A click opens that city.
class UIPassangerCityCountItem : public CityHover {
public:
    /// The least width of a row in a grid.
    static constexpr float kWidth = 160;

    /// The city's dot, whose size tells its level and whose colour its continent.
    ui::Ref<> icon;
    ui::Ref<ui::Label> textName, textCount;
    std::string nameCity, nameAirport, codeAirport;

    static UIPassangerCityCountItem& Create(engine::Object& parent);

    void Set(City& destination, int count);
    void OpneCity();
    void Click() override { OpneCity(); }
    static void ShowPanel(bool /*shown*/) {}

private:
    void OnDisable() override;
};

}  // namespace airline
