/*
 * Describes the airplane panel as a tree of ui nodes and builds it, hidden, into the side layer.
 * BuildAirplanePanel adds the panel and ticket components, then Layout stacks the page, the
 * tickets and the sheets for chart and history. The page has a header, a scrolled body and a
 * footer that stays put below the scroll. Each Bind ties a node to a field of the panel, through
 * which it can be filled, shown or hidden once it is built, and the buttons call back into the
 * same object.
 */
#include "app/text/Keys.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/airplane/Sheet.h"
#include "screens/common/ProfitChart.h"
#include "screens/fleet/Marks.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

constexpr float kChartHeight = 400;

// Takes the handler last, unlike ui::MainButton, so a lambda closes the argument list. The shared
// minimum size keeps a short word from making one offer button smaller than its neighbours.
ui::Node OfferButton(std::string key, std::string_view icon, ui::Action onClick) {
    return ui::MainButton(std::move(key), std::move(onClick), icon).MinWidth(120).MinHeight(52);
}

}  // namespace

ui::Node AirplanePanel::PictureLayout() {
    return ui::Stack({ui::Picture({}, ui::kControlRadius).Bind(imageAirplane),
                      ui::Row({mark::RepairDue().Bind(iconNeedRepaire), mark::Broken().Bind(iconMustRepaire),
                               mark::InRepair().Bind(iconInRepair), mark::InBuild().Bind(iconInBuild)})
                          .Pad(8)
                          .At(ui::Align::Stretch, ui::Align::End)});
}

ui::Node AirplanePanel::BodyLayout() {
    // repairBlock covers the caption and the bar together, so hiding it leaves no caption without
    // its bar. The passengers stand outside the flight card and have a ref of their own, so the
    // two can be shown separately.
    return ui::Column({
                          PictureLayout(),
                          flight.Layout([this] { tickets->OpenTicket(); }, [this] { OpenChart(); }),
                          ui::Column({ui::Caption(text::kAirplaneUntilRepair),
                                      ui::Stack({ui::Bar(ui::color::kGain).Bind(imgAirplaneRepaire)})})
                              .Gap(4)
                              .Pad(4, 0)
                              .Bind(repairBlock),
                          flight.PassengersLayout(),
                          facts.TableLayout(),
                      })
        .Gap(10);
}

ui::Node AirplanePanel::OwnerDealsLayout() {
    // Built apart from the row because the repair button carries more than a word: its price and,
    // below that, the note that the money is short.
    const ui::Node repairTerms =
        ui::Column({ui::Row({ui::Word(text::kDealRepair).Font(ui::font::kStrong),
                             ui::Text().Font(ui::font::kStrong).Bind(textAirplaneRepaire)}),
                    ui::Word(text::kNotEnoughMoney)
                        .Font(ui::font::kSmall)
                        .Ink(ui::color::kRed)
                        .Bind(repairNotEnoughtMoney)})
            .Items(ui::Align::Center);
    // The Grow values are weights: where the sell button (1) and the route button (1.7) share 270
    // units of free width, they get 100 and 170. Route, take off, repair and the waiting note have
    // the same weight, so one can replace another without changing the proportions. Binding the
    // row to ownerDeals lets all the deals be hidden at once.
    return ui::Row({
                       ui::TextButton(
                           text::kDealSell, [this] { BtnSellAirplane(); }, "sell")
                           .Grow(1)
                           .Bind(btnSellAirplane),
                       ui::TextButton(
                           text::kDealReturn, [this] { BtnLeasingOff(); }, "undo")
                           .Grow(1)
                           .Bind(btnLeasingOff),
                       ui::MainButton(
                           text::kDealRoute, [this] { BtnToRoad(); }, "timeline")
                           .Grow(1.7f)
                           .Bind(btnToRoad),
                       ui::TextButton(
                           text::kDealTakeOff, [this] { BtnTakeOffRoadRoad(); }, "flight_land")
                           .Grow(1.7f)
                           .Bind(btnTakeOffFromRoad),
                       ui::Pressable(ui::Button::Kind::Main, {repairTerms}, [this] { BtnRepaire(); })
                           .Grow(1.7f)
                           .Bind(btnRepaire),
                       ui::Note(text::kAirplaneLeavingRoute)
                           .Ink(ui::color::kOrange)
                           .Grow(1.7f)
                           .Bind(textWaitingTakeOff),
                   })
        .Bind(ownerDeals);
}

ui::Node AirplanePanel::FooterLayout() {
    // Three captions share the one amount in textAirplaneCost, so whoever sets the amount also has
    // to show the caption that fits it and hide the other two.
    const ui::Node price = ui::Column({ui::Caption(text::kAirplanePrice).Bind(captionPrice),
                                       ui::Caption(text::kAirplaneWorth).Bind(captionWorth),
                                       ui::Caption(text::kLeasing).Bind(captionLease),
                                       ui::Text().Font(ui::font::kHeading).Bind(textAirplaneCost)})
                               .Grow();
    return ui::Column(
               {
                   ui::Text().Ink(ui::color::kRed).Wrapped().Bind(messageNotEnoughtMoney),
                   ui::ValueRow("schedule", text::kAirplaneBuildTime, textTimeManufacture),
                   ui::ValueRow("", text::kAirplaneDamage, textCostRepaire),
                   ui::Row(
                       {price,
                        OfferButton(text::kDealBuy, "shopping_cart", [this] { BtnBuyAirplane(); })
                            .Bind(btnBuyAirplane),
                        OfferButton(text::kDealLease, "handshake", [this] { BtnLeasing(); }).Bind(btnLeasing),
                        OfferButton(text::kDealOrder, "factory", [this] { BtnOrderManufacture(); })
                            .Bind(btnManufacture),
                        ui::TextButton(
                            text::kFlightHistory, [this] { BtnHistory(); }, "history")
                            .Bind(btnHistoryAirplane)}),
                   OwnerDealsLayout(),
               })
        .Gap(6)
        .Pad(4, 0);
}

ui::Node AirplanePanel::ChartLayout() {
    // The chart and the note for an empty one occupy the same place, so hintNoChart has to be
    // switched to match the data. Closing goes through GameUI, whereas the history sheet is hidden
    // directly.
    return Sheet(text::kFlightChartTitle,
                 ui::Stack({ui::Column({ProfitChart(graphAirplane).Height(kChartHeight)}).Gap(ui::kGap),
                            mark::EmptyList("show_chart", text::kFlightChartEmpty).Bind(hintNoChart)})
                     .Grow(),
                 [] { GameUI::instance->CloseChart(); })
        .Bind(panelChartAirplane);
}

ui::Node AirplanePanel::HistoryLayout() {
    return Sheet(text::kFlightHistory,
                 ui::Stack({ui::Scroll(ui::Column().Gap(ui::kGap).Bind(parentHistory)),
                            mark::EmptyList("history", text::kFlightHistoryEmpty).Bind(hintNoHistory)})
                     .Grow(),
                 [this] { panelHistoryAirplane->Hide(); })
        .Bind(panelHistoryAirplane);
}

ui::Node AirplanePanel::Layout() {
    const ui::Node showOnGlobe =
        ui::IconButton("my_location", [this] {
            BtnAirplaneShow();
        }).Attach<MoveToCursor>([](MoveToCursor& hint) {
              hint.text = text::kAirplaneShowOnGlobe;
          }).Bind(btnShowAirplane);
    const ui::Node main = ui::Panel({
        ui::Header(facts.TitleLayout().Pad({4, 0, 0, 0}), {showOnGlobe},
                   ui::CloseButton([this] { Close(); }).Bind(btnAirplaneClose)),
        ui::Scroll(BodyLayout()).Bind(scroll),
        ui::Column({ui::Divider(), FooterLayout()}).Gap(10),
    });
    // main is const, so this chain works on a copy of it. The page, the tickets and both sheets
    // are layers of one stack and share the same area.
    return ui::Stack({ui::Node(main).Gap(10).Bind(page), tickets->Layout(), ChartLayout(), HistoryLayout()})
        .Width(kWidth)
        .Hidden()
        .Bind(panelAirplane);
}

// The tickets handle has to be set before Layout runs, as Layout calls tickets->Layout() at once.
// The handlers hold a bare pointer to the AirplanePanel, so it must live as long as the built
// widgets.
void BuildAirplanePanel(GameUI& screen, const ScreenLayers& layers) {
    auto& panel = screen.Owner().Add<AirplanePanel>();
    panel.tickets = screen.Owner().Add<TicketPanel>();
    screen.panelAirplane = panel.Layout().Build(layers.side->Owner());
}

}  // namespace airline
