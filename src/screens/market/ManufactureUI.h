#pragma once

#include "screens/fleet/ItemUIAirplane.h"

namespace airline {

/// One maker's name over the cards of the types that it builds to order.
class ManufactureUI : public engine::Component {
public:
    ui::Ref<ui::Label> textLabel;
    ui::Ref<> parent;
    std::vector<AirplanePtr> airplanes;
    AirplaneCards items;

    static ManufactureUI& Create(engine::Object& list);

    void Set(std::string label, std::vector<AirplanePtr> offers);
    /// Fills the cards that it has again.
    void UpdateUI(std::string label);
};

}  // namespace airline
