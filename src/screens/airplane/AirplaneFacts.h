#pragma once

#include "engine/ui/Ui.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// The figures that an offer and an airplane of the fleet both have.
struct AirplaneFacts {
    ui::Ref<ui::Label> f_airplaneName, f_airplaneClass, f_airplanePassangers, f_airplaneLenghtFly,
        f_airplaneSpeed;
    ui::Ref<ui::Label> f_airplaneDate, f_airplaneCostFly, f_airplaneCostService, f_airplaneTimeService;
    ui::Ref<ui::Label> f_airplaneCanFlyOcean, f_airplaneRangeRepaire, f_airplaneCostRepaire;

    ui::Node TitleLayout();
    ui::Node TableLayout();
    void Fill(const Airplane& airplane) const;
};

}  // namespace airline
