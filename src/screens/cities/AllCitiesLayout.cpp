/*
 * Builds the panel of all cities, with search, filters, column captions and a scrolled list, and
 * the row used for each city. BuildAllCities adds the AllCities component and binds its fields;
 * the controls call back into it, so search, continent and level act on one list. The list is
 * built without rows: AllCities makes them through CityItemUI::Create when it opens.
 */
#include "app/text/Keys.h"
#include "screens/cities/AllCities.h"
#include "screens/common/ListPage.h"
#include "screens/fleet/Marks.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

constexpr int kCityLevels = 5;
// The number of bars in a row's grant cell, each with its check mark.
constexpr int kGrantWeeks = 4;
constexpr float kRowHeight = 60;

/// The columns, which the rows and their captions share.
ui::Nodes Columns(ui::Node city, ui::Node traffic, ui::Node grant, ui::Node terminal) {
    // The weights add up to 37: of 740 units to share, the columns get 240, 160, 240 and 100. As
    // rows and captions both come through here, a change moves them together.
    return {city.Grow(12), traffic.Grow(8), grant.Grow(12), terminal.Grow(5)};
}

ui::Node Names(CityItemUI& row) {
    return ui::Row({row.img.Layout(), ui::Picture({}, 4).Size(32, 24).Bind(row.imgFlag),
                    ui::Text().Font(ui::font::kStrong).Grow().Bind(row.textName),
                    ui::Column(
                        {ui::Text().Font(ui::font::kStrong).Ink(ui::color::kAirportCode).Bind(row.textCode),
                         ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Bind(row.textLevel)})
                        .Width(72)})
        .Gap(10);
}

ui::Node Grant(CityItemUI& row) {
    ui::Node weeks = ui::Row().Gap(6).Height(14);
    for (int week = 0; week < kGrantWeeks; ++week) {
        // Append adds to a list where Bind sets a single ref. After the loop's four rounds, the
        // bars and the check marks have four entries each, and the same index means the same week
        // in both. The card colour behind the check covers the end of the bar under it; its radius
        // of 7 is half the icon's size.
        weeks.Add(ui::Stack({ui::Bar(ui::color::kGain, 6)
                                 .At(ui::Align::Stretch, ui::Align::Center)
                                 .Append(row.imagesGrantsProgress),
                             ui::Icon("check_circle", 14)
                                 .Ink(ui::color::kGain)
                                 .Surface({ui::color::kCard, 7})
                                 .At(ui::Align::End, ui::Align::Center)
                                 .Append(row.objsGrantsProgress)})
                      .Grow());
    }
    const ui::Node offer =
        ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Wrapped(2).Bind(row.textGrant);
    return ui::Stack({ui::Column({offer, weeks}).Gap(2).Bind(row.grant)});
}

ui::Node Terminal(CityItemUI& row) {
    // bar is taken by reference so that Bind fills the row's own field; with a copy, imgTerminal
    // and imgHoutel would stay unset.
    const auto gauge = [](std::string_view icon, ui::Color color, ui::Ref<ui::Image>& bar) {
        return ui::Row({ui::Icon(icon, 16).Ink(ui::color::kSecondary), ui::Bar(color, 6).Grow().Bind(bar)});
    };
    return ui::Column({gauge("groups", ui::color::kTraffic, row.imgTerminal),
                       gauge("hotel", ui::color::kOrange, row.imgHoutel)})
        .Gap(2);
}

ui::Node Filters(AllCities& list) {
    return ui::Row({FilterContinent::Layout(FilterContinent::TypePanel::InCity, list.filterContinent,
                                            [&list](int value) { list.FilterCitiesInfo(value, true); })
                        .Grow(),
                    FiltersAirplaneLevelUI::Layout(
                        FiltersAirplaneLevelUI::Type::Cities, kCityLevels, list.citiesLevelFilter,
                        [&list](const auto& actives) { list.UpdateLevelCities(actives); })})
        .Gap(ui::kPadding);
}

ui::Node Rows(AllCities& list) {
    // The spinner stands outside rectMain, so it stays visible while AllCities keeps the opacity
    // of rectMain at 0 during loading. The note for no match lies inside and is hidden along with
    // the rows.
    return ui::Stack(
               {ui::Stack({ui::Scroll(ui::Column().Gap(4).Bind(list.parentCitiesUIItem)),
                           mark::EmptyList("location_city", text::kCitiesNoMatch).Bind(list.noteNoMatch)})
                    .Bind(list.rectMain),
                ui::Spinner(40).At(ui::Align::Center, ui::Align::Center).Hidden().Bind(list.loadingCities)})
        .Grow();
}

}  // namespace

CityItemUI& CityItemUI::Create(engine::Object& parent) {
    return MakeRow<CityItemUI>(parent, "City", [](CityItemUI& row) {
        const ui::Node traffic = ui::Text().Showing(ui::Label::Form::WithoutIcons).Bind(row.textPassangers);
        return ui::Pressable(ui::Button::Kind::Card, Columns(Names(row), traffic, Grant(row), Terminal(row)),
                             [&row] { row.BtnOpen(); })
            .Gap(20)
            .Height(kRowHeight);
    });
}

ui::Node CityItemUI::Captions() {
    // The gap of 20 equals the one in Create and has to stay equal, or the captions drift off
    // their columns.
    return ui::Row(Columns(ui::Caption(text::kCitiesColumnCity), ui::Caption(text::kCityWeekTraffic),
                           ui::Caption(text::kCitiesColumnGrant), ui::Caption(text::kCitiesColumnTerminal)))
        .Pad({ui::kGap, 0, 2 * ui::kGap, 0})
        .Gap(20);
}

void BuildAllCities(GameUI& screen, const ScreenLayers& layers) {
    auto& list = screen.Owner().Add<AllCities>();
    const ui::Node search =
        SearchPanel::Layout(SearchPanel::TypePanel::InCity, list.searchPanel,
                            [&list](const std::string& text) { list.SearchCitiesInfo(text, true); });
    // Serves both the close button and the main panel's close action. It refers to the component,
    // which belongs to the screen's object, so it can still be called after this function has
    // returned.
    const auto close = [&list] { list.ClosePanelCities(); };
    ui::Panel({ui::Header(ui::Heading(text::kRailCities).Pad(4, 0), {search},
                          ui::CloseButton(close).Bind(list.btnClose)),
               Filters(list), CityItemUI::Captions(), Rows(list)})
        .Hidden()
        .Bind(list.panelCities)
        .Build(layers.panels->Owner());
    screen.SetMainPanel(MainPanel::Cities, {list.panelCities, [&list] { list.OpenPanelCities(); }, close});
}

}  // namespace airline
