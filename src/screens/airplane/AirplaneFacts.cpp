/*
 * Lays out and fills the block of figures about an airplane. The two layout methods bind the label
 * refs while they build the nodes, and Fill later writes texts through those refs, so both layouts
 * must exist before the first Fill. Calling Fill again simply overwrites the texts, which lets one
 * block serve a series of airplanes.
 */
#include "screens/airplane/AirplaneFacts.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/market/Deals.h"
#include "screens/common/Figures.h"
#include "screens/fleet/Marks.h"

namespace airline {
namespace {

// A minimum, so a row may grow. Seven rows take at least 7 * 29 = 203 units, without the dividers
// and padding.
constexpr float kRowHeight = 29;
constexpr float kClassChipWidth = 42;

}  // namespace

ui::Node AirplaneFacts::TitleLayout() {
    return ui::Row({ui::Text().Font(ui::font::kHeading).Bind(f_airplaneName),
                    mark::Class(f_airplaneClass, ui::color::kControl).Width(kClassChipWidth)});
}

ui::Node AirplaneFacts::TableLayout() {
    // The ref is taken by reference because the row has to bind the member itself; a copy would
    // leave the member empty for Fill.
    const auto row = [](std::string_view icon, std::string key, ui::Ref<ui::Label>& value) {
        return FigureRow(icon, std::move(key), value).MinHeight(kRowHeight);
    };
    const ui::Node tiles = ui::Row({ui::StatTile("person", text::kAirplaneSeats, f_airplanePassangers),
                                    ui::StatTile("share_location", text::kAirplaneRange, f_airplaneLenghtFly),
                                    ui::StatTile("speed", text::kAirplaneSpeed, f_airplaneSpeed)});
    const ui::Node rows =
        ui::Column({
                       row("calendar_today", text::kAirplaneYear, f_airplaneDate),
                       ui::Divider(),
                       row("local_gas_station", text::kAirplaneFlightCost, f_airplaneCostFly),
                       ui::Divider(),
                       row("payments", text::kAirplaneServiceCost, f_airplaneCostService),
                       ui::Divider(),
                       row("timer", text::kAirplaneServiceTime, f_airplaneTimeService),
                       ui::Divider(),
                       row("water_drop", text::kAirplaneCrossesOceans, f_airplaneCanFlyOcean),
                       ui::Divider(),
                       row("event_repeat", text::kAirplaneRepairInterval, f_airplaneRangeRepaire),
                       ui::Divider(),
                       row("build", text::kAirplaneRepairCost, f_airplaneCostRepaire),
                   })
            .Pad(4, 0);
    return ui::Column({tiles, rows}).Gap(6);
}

// Const because it changes the labels and not the refs. Seats, range, speed, class and ocean
// crossing come from the type, which airplane.obj points to, while costs, service time, year and
// repair interval belong to the single airplane. Words are looked up on each call, so a change of
// language shows after the next Fill.
void AirplaneFacts::Fill(const Airplane& airplane) const {
    const AirplanePlorvant& type = *airplane.obj;
    const auto word = [](std::string_view key) { return LocalizationManager::GetWord(key); };
    const auto money = [](std::int64_t amount) { return StringExtensions::ToUSD(amount); };
    const std::string perHour = "/" + word(text::kHourUnit);

    f_airplaneName->SetText(type.nameAirplane);
    // The range for reading. The ring on the globe gets its size from lengthFlight() instead,
    // which is in the globe's own units.
    f_airplaneLenghtFly->SetText("<sprite name=range_fly> " + DistanceText(type.lengthFlightReal));
    f_airplaneClass->SetText(fmt::format("<sprite name=class> {}", type.classFlight));
    f_airplaneSpeed->SetText("<sprite name=speed_fly> " + DistanceText(type.speedReal) + perHour);
    f_airplanePassangers->SetText(fmt::format("<sprite name=passanger> {}", type.passangersSeat));
    f_airplaneCostFly->SetText("<sprite name=cost_fly> " + money(airplane.costFly) + perHour);
    f_airplaneCostService->SetText("<sprite name=service_cost> " + money(airplane.costService));
    f_airplaneTimeService->SetText("<sprite name=service_time> " +
                                   StringExtensions::ToHour(airplane.timeService));
    f_airplaneCanFlyOcean->SetText("<sprite name=fly_ocean> " +
                                   word(type.canFlyOcean ? text::kYes : text::kNo));
    f_airplaneDate->SetText(std::to_string(airplane.year));
    // The interval is held in months; the repair bar of the airplane panel converts it to hours.
    f_airplaneRangeRepaire->SetText(fmt::format("<sprite name=service_time> {} {}",
                                                Format(airplane.repair.rangeRepaireDefault, "F1"),
                                                word(text::kMonths)));
    // The regular price, as a figure for comparison. What the panel shows beside its repair button
    // comes from the airplane's repair record instead.
    f_airplaneCostRepaire->SetText("<sprite name=service_cost> " + money(deal::RegularRepairPrice(airplane)));
}

}  // namespace airline
