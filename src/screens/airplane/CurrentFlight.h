#pragma once

#include "screens/airplane/AirportPair.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// The airplane panel's block for an airplane on a route: where it flies, what it has earned, who is aboard.
class CurrentFlight {
public:
    ui::Ref<> panelCurrentFly, panelPassangers, parentUIPassangerAirplane, hintNobodyAboard;
    ui::Ref<> imgFly, imgAirportFly;
    AirportPair codeAirportShow;
    ui::Ref<ui::Label> fly_passsangers, fly_all, fly_profit, fly_profitWeek, fly_oneProfit,
        fly_averagePassangers;
    ui::Ref<ui::Button> btnTicketAirplane, btnGraphAirplane;

    ui::Node Layout(ui::Action onTickets, ui::Action onChart);
    ui::Node PassengersLayout();

    void Fill(const Airplane& airplane) const;
    /// Lists those aboard by where they are bound in the end. Null, for a parked airplane, lists nobody.
    void UpdatePassangersInfoAirplane(const Airplane* flying);

private:
    /// By city id, as the rows show them.
    std::map<int, int> passengers_;
};

}  // namespace airline
