/*
 * Describes the widgets of a city's passenger lists: two tabs over two lists that share one place,
 * gauges of the terminal's load below them, and a card for the recovery from a storm. The helpers
 * return nodes and bind the widgets to members of CityPassengers, which fills and shows them
 * later. The callbacks keep a reference to that object, so it must stay in place for as long as
 * the widgets live.
 */
#include "app/text/Keys.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/city/CityPassengers.h"

namespace airline {
namespace {

// Both references are filled through Bind, so they have to be members that live on, not locals of
// the caller.
ui::Node Gauge(std::string key, ui::Color color, ui::Ref<ui::Label>& figure, ui::Ref<ui::Image>& bar) {
    return ui::Column(
               {ui::Row({ui::Word(std::move(key)).Font(ui::font::kSmall).Ink(ui::color::kSecondary).Grow(),
                         ui::Text().Font(ui::font::kSmall).Bind(figure)})
                    .Gap(4),
                ui::Bar(color, 6).Bind(bar)})
        .Gap(4);
}

// The first tab starts out selected to match the panels below, where Waiting is visible and
// Transfers begins hidden.
ui::Node Tabs(CityPassengers& lists) {
    return ui::Tabs({ui::Tab(ui::Word(text::kCityWaiting), [&lists] { lists.CloseTerminal(); })
                         .With<ui::Button>([](ui::Button& tab) { tab.selected = true; })
                         .Grow()
                         .Bind(lists.tabWaiting),
                     ui::Tab(ui::Word(text::kCityTransfer), [&lists] { lists.OpenTerminal(); })
                         .Grow()
                         .Bind(lists.tabTransfer)});
}

ui::Node Waiting(CityPassengers& lists) {
    const ui::Node filters = ui::Row({
        SearchPanel::Layout(SearchPanel::TypePanel::City, lists.searchPanel,
                            [&lists](const std::string& text) { lists.SearchCityInfo(text, true); })
            .MinWidth(0)
            .Grow(),
        FilterContinent::Menu(FilterContinent::TypePanel::City, lists.filterContinent,
                              [&lists](int value) { lists.FilterCityInfo(value, true); })
            .Width(128),
    });
    // The stack lays the note and the spinner over the rows, so neither moves the list when it is
    // shown. Both start hidden.
    const ui::Node rows = ui::Stack({
        ui::Scroll(ui::Column().Bind(lists.parentUIPassanger)).Bind(lists.waitingScroll),
        ui::Note(text::kCityNoDestination)
            .Centered()
            .At(ui::Align::Stretch, ui::Align::Center)
            .Hidden()
            .Bind(lists.noteNoMatch),
        ui::Spinner(32).At(ui::Align::Center, ui::Align::Center).Hidden().Bind(lists.loadingCityObj),
    });
    return ui::Column({filters, ui::Node(rows).Grow()}).Gap(8).Grow().Bind(lists.panelWaiting);
}

// The note is visible from the start, unlike the one in Waiting, but stays unseen while the panel
// around it is hidden.
ui::Node Transfers(CityPassengers& lists) {
    return ui::Column({ui::Note(text::kCityNoTransfers).Pad(6, 0).Bind(lists.noteNoTransfers),
                       ui::Scroll(ui::Column().Bind(lists.parentTerminal))})
        .Gap(8)
        .Grow()
        .Hidden()
        .Bind(lists.panelTerminal);
}

// Hidden as a whole, so that the bar and the button come and go together.
ui::Node Recovery(CityPassengers& lists) {
    return ui::Card(
               {ui::Row({ui::Word(text::kCityStormRecovery).Font(ui::font::kSmall).Ink(ui::color::kOrange),
                         ui::Bar(ui::color::kOrange, 6).Grow().Bind(lists.imgRestoreHuricane)}),
                ui::Pressable(
                    ui::Button::Kind::Normal,
                    {ui::Icon("card_giftcard"), ui::Text().Font(ui::font::kStrong).Bind(lists.textDonation)},
                    [&lists] { lists.BtnDonation(); })
                    .Attach<MoveToCursor>([](MoveToCursor& hint) { hint.text = text::kCityDonationHint; })
                    .Bind(lists.btnDonation)})
        .Pad(10)
        .Gap(8)
        .Hidden()
        .Bind(lists.recovery);
}

}  // namespace

ui::Node CityPassengers::Layout() {
    // The weights share out the width: of 500 spare units the terminal's gauge gets 300 and the
    // hotel's 200.
    const ui::Node gauges =
        ui::Row(
            {Gauge(text::kCityTerminal, ui::color::kTraffic, textTerminal, imageCongestionAirport).Grow(3),
             Gauge(text::kCityInHotel, ui::color::kOrange, textHoutel, imgHoutel).Grow(2)})
            .Pad(4, 2)
            .Gap(ui::kPadding);
    const ui::Node lists = ui::Card({ui::Caption(text::kCityByDestination).Pad(4, 0), Tabs(*this),
                                     Waiting(*this), Transfers(*this), ui::Divider(), gauges})
                               .Pad(10, ui::kGap)
                               .Gap(8)
                               .Grow();
    return ui::Column({lists, Recovery(*this)}).Gap(ui::kGap).Grow();
}

}  // namespace airline
