/*
 * Makes one card for a route the airplane has left and fills it from an Airplane::History record.
 * Create builds the card and binds its fields; Set has to follow, since a new row holds no figures
 * or cities yet.
 */
#include "screens/airplane/HistoryItemUI.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "screens/common/Figures.h"
#include "sim/GameController.h"

namespace airline {

HistoryItemUI& HistoryItemUI::Create(engine::Object& parent) {
    return engine::Build(
               parent, "History row",
               [](engine::Object& object) {
                   // The component comes first because the layout binds its nodes to the
                   // component's fields. BuildOn puts the card on this very object, so card and
                   // component sit together and Get finds the row on what Build returns.
                   auto& row = object.Add<HistoryItemUI>();
                   ui::Card(
                       {
                           row.cities.Layout(),
                           ui::Text()
                               .Font(ui::font::kSmall)
                               .Ink(ui::color::kOrange)
                               .Wrapped()
                               .Bind(row.description),
                           FigureRow("trending_up", text::kFlightRouteProfit, row.textProfit),
                           FigureRow("date_range", text::kFlightWeekProfit, row.textProfitWeek),
                           FigureRow("airline_seat_recline_normal", text::kFlightAverageLoad, row.textSeats),
                       })
                       .BuildOn(object);
               })
        .Get<HistoryItemUI>();
}

void HistoryItemUI::Set(const Airplane::History& history) {
    cities.Set(Hub().CityAt(history.city1), Hub().CityAt(history.city2));
    textProfit->SetText("<sprite name=profit> " + ProfitText(history.profit));
    textProfitWeek->SetText("<sprite name=profit> <sprite name=week> " + ProfitText(history.profitInWeek));
    textSeats->SetText(fmt::format("<sprite name=passanger> {}%", history.seats));
    // The record holds the key of a translation here, not the text to show.
    description->SetText(LocalizationManager::GetWord(history.description));
}

}  // namespace airline
