#pragma once

#include "screens/airplane/AirportPair.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// One route that an airplane has left, with what it earned there.
class HistoryItemUI : public engine::Component {
public:
    AirportPair cities;
    ui::Ref<ui::Label> textProfit, textProfitWeek, textSeats, description;

    static HistoryItemUI& Create(engine::Object& parent);

    void Set(const Airplane::History& history);
};

}  // namespace airline
