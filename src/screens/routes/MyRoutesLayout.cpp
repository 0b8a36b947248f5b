/*
 * Lays out the panel of the player's routes, the panel with the details of one route and the rows
 * of both. BuildMyRoutes adds the MyRoutes component, binds its members to the elements and puts
 * GraphPopup in the tips layer. The rows are empty frames until Set in each row class fills in
 * their bound labels and pictures. Callbacks hold the list or the row by reference, so these have
 * to outlive the elements that call them.
 */
#include "app/text/Keys.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "screens/common/ListPage.h"
#include "screens/fleet/Marks.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "screens/routes/GraphPopup.h"
#include "screens/routes/MyRoutes.h"

namespace airline {
namespace {

// The rows and the captions both use these widths, so a change here moves the columns and their
// headings together.
constexpr float kRouteWidth = 260;
constexpr float kAirplanesWidth = 120;

ui::Node Between(float size) {
    return ui::Icon("swap_horiz", size).Ink(ui::color::kSecondary);
}

// ProfitLine puts a sprite tag at the head of this text, hence the form without icons.
ui::Node Profit(ui::Ref<ui::Label>& label) {
    return ui::Text().Showing(ui::Label::Form::WithoutIcons).Wrapped(2).Bind(label);
}

ui::Node Ends(RouteItemUI& row) {
    // Set shows this chip only if one of the two cities runs support with the other.
    const ui::Node supported =
        ui::Chip(ui::Word(text::kSupportTitle).Font(ui::font::kSmall), ui::color::kGainTint, ui::color::kGain)
            .Bind(row.supportRoute);
    return ui::Column({row.cities.Layout(Between(18)).Add(supported),
                       ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Bind(row.textNames)});
}

// The button has no click action; resting the pointer on it opens the chart through BtnChartPopup.
// The row keeps the component because Set has to hand it the route, and without a route
// OnPointerEnter does nothing.
ui::Node ChartButton(RouteItemUI& row) {
    return ui::IconButton("show_chart", {}, ui::Button::Kind::Flat)
        .Attach<BtnChartPopup>([&row](BtnChartPopup& button) {
            row.btnChartPopup = button;
            button.Owner().Add<CursorTarget>(CursorTarget::Kind::ChartButton);
        });
}

/// While it is held, the panel lets the globe show through.
ui::Node OpacitySlider(MyRoutes& list) {
    constexpr float kSeeThrough = 0.25f;
    // The value passed in is ignored, as SliderRoute reads it from the slider itself.
    const ui::Node slider = ui::Range(0, 1, 1, [&list](float) { MyRoutes::SliderRoute(*list.sliderRoute); })
                                .Width(160)
                                .Bind(list.sliderRoute)
                                .With([&list](ui::Element& made) {
                                    made.onDown.Connect([&list] { list.panel->opacity = kSeeThrough; });
                                    made.onUp.Connect([&list] { list.panel->opacity = 1; });
                                });
    return ui::Row({ui::Caption(text::kRoutesLineOpacity), slider}).Pad(ui::kGap, 0);
}

// The two controls start different passes: the tabs go by continent and search, the buttons by
// class and search. Passing true to FilterAirplaneLevel makes the new classes count at once.
ui::Node Filters(MyRoutes& list) {
    return ui::Row({FilterContinent::Layout(FilterContinent::TypePanel::Directions, list.filterContinent,
                                            [&list](int value) { list.FilterContinent(value, true); })
                        .Grow(),
                    FiltersAirplaneLevelUI::Layout(
                        FiltersAirplaneLevelUI::Type::Routes, FiltersAirplaneLevelUI::kAirplaneClasses,
                        list.filterAirplaneLevelUI,
                        [&list](const auto& actives) { list.FilterAirplaneLevel(actives, true); })})
        .Gap(ui::kPadding);
}

ui::Node Rows(MyRoutes& list) {
    const auto openFleet = [] { GameUI::instance->OpenMainPanel(MainPanel::MyAirplanes); };
    // rectMain covers the rows and both notes but not the spinner, so _Open can blank the list and
    // leave the spinner in view. The notes share the space of the scroll area, and ShowRows shows
    // at most one of them.
    return ui::Stack({ui::Stack({ui::Scroll(ui::Column().Gap(4).Bind(list.parent)),
                                 mark::EmptyList("timeline", text::kRoutesEmpty)
                                     .Add(ui::MainButton(text::kRailAirplanes, openFleet, "flight"))
                                     .Bind(list.noteNoRoutes),
                                 mark::EmptyList("filter_alt", text::kRoutesNoMatch).Bind(list.noteNoMatch)})
                          .Bind(list.rectMain),
                      ui::Spinner(40).At(ui::Align::Center, ui::Align::Center).Hidden().Bind(list.loading)})
        .Grow();
}

ui::Node List(MyRoutes& list) {
    const ui::Node search =
        SearchPanel::Layout(SearchPanel::TypePanel::Routes, list.searchPanel,
                            [&list](const std::string& text) { list.UpdateSearch(text, true); });
    // The captions stand outside the scroll area, so they stay while the rows move.
    return ui::Panel({ui::Header(ui::Heading(text::kRoutes).Pad(4, 0), {OpacitySlider(list), search},
                                 ui::CloseButton([&list] { list.BtnClose(); }).Bind(list.btnClose)),
                      Filters(list), RouteItemUI::Captions(), Rows(list)})
        .Hidden()
        .Bind(list.panel);
}

// OpenInfo sets the cities once, while ShowInfo writes the names and the profit anew at each
// refresh.
ui::Node Details(MyRoutes& list) {
    const ui::Node title =
        ui::Row({ui::Text().Font(ui::font::kHeading).Bind(list.textNames), list.cities.Layout(Between(18))})
            .Gap(ui::kPadding)
            .Pad(4, 0);
    const ui::Node captions =
        ui::Row({ui::Caption(text::kAirplanes).Grow(), ui::Caption(text::kFlightAverageLoad)})
            .Pad(ui::kGap, 0);
    return ui::Panel(
               {ui::Header(title, {}, ui::CloseButton([&list] { list.CloseInfo(); }).Bind(list.btnCloseInfo)),
                ui::Card({ui::Caption(text::kFlightRouteProfit),
                          Profit(list.textProfit).Font(ui::font::kSubheading)}),
                captions, ui::Scroll(ui::Column().Gap(4).Bind(list.parentInfo))})
        .Hidden()
        .Bind(list.panelInfo);
}

}  // namespace

RouteItemUI& RouteItemUI::Create(engine::Object& parent) {
    return MakeRow<RouteItemUI>(parent, "Route", [](RouteItemUI& row) {
        // Both arrows are built into each row, and Set shows exactly one of them.
        return ui::Pressable(
                   ui::Button::Kind::Card,
                   {Ends(row).Width(kRouteWidth),
                    ui::Text().Ink(ui::color::kSecondary).Width(kAirplanesWidth).Bind(row.textAirplanes),
                    ui::Icon("trending_up").Ink(ui::color::kGain).Bind(row.arrowUp),
                    ui::Icon("trending_down").Ink(ui::color::kRed).Bind(row.arrowDown),
                    Profit(row.textStat).Grow(), ChartButton(row)},
                   [&row] { row.BtnOpen(); })
            .Pad({ui::kGap, 0, 6, 0})
            .Gap(ui::kGap)
            .Height(56);
    });
}

ui::Node RouteItemUI::Captions() {
    // The first heading spans two columns, so its width takes in the gap between them: 260 and 120
    // plus kGap.
    return ui::Row({ui::Caption(text::kRoutesColumnRoute).Width(kRouteWidth + ui::kGap + kAirplanesWidth),
                    ui::Caption(text::kRoutesColumnProfit).Grow(), ui::Caption(text::kFlightChart)})
        .Pad(ui::kGap, 0)
        .Gap(ui::kGap);
}

RoadAirplaneItemUI& RoadAirplaneItemUI::Create(engine::Object& parent) {
    return MakeRow<RoadAirplaneItemUI>(parent, "Airplane", [](RoadAirplaneItemUI& row) {
        // The repair mark stands beside the name, and Set shows it when a repair is due soon.
        const ui::Node name = ui::Row({ui::Text().Font(ui::font::kSubheading).Bind(row.textName),
                                       mark::RepairDue().Bind(row.iconNeedRepaire)});
        return ui::Pressable(ui::Button::Kind::Card,
                             {ui::Picture({}, ui::kChipRadius).Size(134, 60).Bind(row.picture),
                              ui::Column({name, Profit(row.textProfit)}).Grow(),
                              ui::Text().Font(ui::font::kSubheading).Bind(row.textPassangers)},
                             [&row] { row.BtnOpen(); })
            .Pad({8, 0, ui::kGap, 0})
            .Gap(ui::kGap)
            .Height(76);
    });
}

void BuildMyRoutes(GameUI& screen, const ScreenLayers& layers) {
    auto& list = screen.Owner().Add<MyRoutes>();
    List(list).Build(layers.panels->Owner());
    // Built after the list in the same layer, so it comes later among the siblings and lies above
    // the list.
    Details(list).Build(layers.panels->Owner());
    screen.Owner().Add<GraphPopup>().Layout().Build(layers.tips->Owner());

    // The back key leaves a list that lay over a city in its place, which tells it to spare the city this
    // time.
    screen.SetMainPanel(MainPanel::Routes,
                        {list.panel, [&list] { list.Open(); }, [&list] { list.panel->Hide(); }});
    // The details are not registered as a main panel, so the screen has to be told to count them.
    screen.CountAsPanel(list.panelInfo);
}

}  // namespace airline
