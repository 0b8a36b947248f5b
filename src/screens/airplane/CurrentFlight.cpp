/*
 * Builds and fills the airplane panel's blocks about the current route. Layout and
 * PassengersLayout describe the flight card and the list of destinations and bind their fields;
 * once these are built, Fill writes the figures and UpdatePassangersInfoAirplane the rows. Fill
 * overwrites its labels on each call, while the passenger list remembers its last counts in
 * passengers_ and rebuilds the rows only when they change.
 */
#include "screens/airplane/CurrentFlight.h"

#include "app/text/Keys.h"
#include "app/text/NumberFormat.h"
#include "screens/common/Figures.h"
#include "screens/common/UIPassangerCityCountItem.h"
#include "sim/GameController.h"

namespace airline {

ui::Node CurrentFlight::Layout(ui::Action onTickets, ui::Action onChart) {
    const auto leg = [] { return ui::Stack().Height(2).Grow().Surface({ui::color::kTrack, 1}); };
    // Fill shows exactly one of the two icons, so either one stands in the middle between two
    // equal lengths of line.
    const ui::Node progress =
        ui::Row({leg(), ui::Icon("flight_takeoff").Ink(ui::color::kAccent).Bind(imgFly),
                 ui::Icon("local_parking").Ink(ui::color::kSecondary).Bind(imgAirportFly), leg()})
            .Grow();
    return ui::Card(
               {
                   codeAirportShow.Layout(progress).Height(28),
                   FigureRow("person", text::kFlightAboard, fly_passsangers),
                   FigureRow("airline_seat_recline_normal", text::kFlightAverageLoad, fly_averagePassangers),
                   FigureRow("flight_takeoff", text::kFlights, fly_all),
                   FigureRow("paid", text::kFlightOneProfit, fly_oneProfit),
                   FigureRow("date_range", text::kFlightWeekProfit, fly_profitWeek),
                   FigureRow("trending_up", text::kFlightRouteProfit, fly_profit),
                   ui::Row({ui::TextButton(text::kFlightTickets, std::move(onTickets), "confirmation_number")
                                .Grow(3)
                                .Bind(btnTicketAirplane),
                            ui::TextButton(text::kFlightChart, std::move(onChart), "show_chart")
                                .Grow(2)
                                .Bind(btnGraphAirplane)})
                       .Pad({0, 6, 0, 0}),
               })
        .Gap(0)
        .Pad({ui::kGap, 8, ui::kGap, ui::kGap})
        .Bind(panelCurrentFly);
}

ui::Node CurrentFlight::PassengersLayout() {
    return ui::Column({ui::Caption(text::kFlightDestinations),
                       ui::Note(text::kFlightNobodyAboard).Bind(hintNobodyAboard),
                       ui::Grid(UIPassangerCityCountItem::kWidth).Gap(4).Bind(parentUIPassangerAirplane)})
        .Gap(6)
        .Pad(4, 0)
        .Bind(panelPassangers);
}

void CurrentFlight::Fill(const Airplane& airplane) const {
    const auto& totals = airplane.tempValues;
    // A route without flights would divide by zero. The result is cut to a whole number toward
    // zero: 1000 over 3 flights gives 333, and -1000 gives -333.
    const std::int64_t profitPerFlight = totals.allFly == 0 ? 0 : totals.allFlyProfit / totals.allFly;

    codeAirportShow.Set(Hub().CityAt(airplane.departureCityID), Hub().CityAt(airplane.destinationCityID));
    imgFly->Show(airplane.IsAirborne());
    imgAirportFly->Show(!airplane.IsAirborne());
    fly_passsangers->SetText(
        fmt::format("<sprite name=passanger> {} / {}", totals.GetPassangers(), airplane.obj->passangersSeat));
    fly_all->SetText(fmt::format("<sprite name=count_fly> {}", totals.allFly));
    fly_profit->SetText("<sprite name=profit> " + ProfitText(totals.allFlyProfit));
    fly_profitWeek->SetText("<sprite name=profit> <sprite name=week> " + ProfitText(totals.GetStat_Profit()));
    fly_averagePassangers->SetText(
        fmt::format("<sprite name=passanger> {}%", Format(airplane.AverageLoad(), "F0")));
    fly_oneProfit->SetText("<sprite name=count_fly> <sprite name=profit> " + ProfitText(profitPerFlight));
}

// A null airplane leaves the new map empty, which clears the rows of an earlier flight. On a first
// call with nobody aboard, the map equals the initial passengers_, so the method returns early and
// the note stays visible as built.
void CurrentFlight::UpdatePassangersInfoAirplane(const Airplane* flying) {
    std::map<int, int> passengers;
    if (flying) {
        for (const Passanger& seat : flying->tempValues.passangers) {
            // The last id in p is the one that counts: seats with {3, 7}, {7} and {3} give one
            // passenger for city 3 and two for city 7. A seat with an empty p is left out, as
            // back() is undefined on it.
            if (!seat.p.empty()) ++passengers[seat.p.back()];
        }
    }
    // Rows that stay the same are kept, so a refresh does not take away the one under the pointer.
    if (passengers == passengers_) return;
    passengers_ = std::move(passengers);

    engine::Object& rows = parentUIPassangerAirplane->Owner();
    rows.DestroyChildren();
    // The map is ordered, so the rows come by ascending city id. An id for which no city is found
    // gets no row.
    for (const auto& [cityId, count] : passengers_) {
        if (const auto city = Hub().GetCityById(cityId)) {
            UIPassangerCityCountItem::Create(rows).Set(*city, count);
        }
    }
    hintNobodyAboard->Show(passengers_.empty());
}

}  // namespace airline
