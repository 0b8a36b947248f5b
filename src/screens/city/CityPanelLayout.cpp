/*
 * Lays out the city panel as a tree of nodes and ties its widgets to the fields of CityPanel. Each
 * helper returns one section, and Bind or Append gives the panel the references through which
 * CityPanel.cpp later sets texts and visibility. BuildCityPanel adds the components first, since
 * the sections bind to their fields and the button actions capture the panel by reference, so the
 * panel has to outlive the tree. Nothing here reads a city: the content arrives with
 * OpenPanelCity.
 */
#include "app/text/Keys.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "screens/support/SupportPanel.h"

namespace airline {
namespace {

constexpr float kPanelWidth = 960;
constexpr float kPassengersWidth = 324;
// Shared by the table's heading and its fee rows. Both need the same first column, or the class
// numbers would not stand above their fees.
constexpr float kFeeNameWidth = 170;
// Sets the number of headings and of cells in each fee row. ShowFee reads the amounts of classes 0
// to 4 by index, so this must not drop below five.
constexpr int kClasses = FiltersAirplaneLevelUI::kAirplaneClasses;

ui::Node Header(CityPanel& panel) {
    const ui::Node names = ui::Column({
        ui::Text().Font(ui::font::kHeading).Bind(panel.textCityName),
        ui::Row({ui::Text().Font(ui::font::kStrong).Ink(ui::color::kAirportCode).Bind(panel.textCityCode),
                 ui::Text().Ink(ui::color::kSecondary).Grow().Bind(panel.textCityAirport)}),
    });
    // The names grow to take the spare width, which leaves the buttons at the far end. Closing
    // goes through ClosePanelCity and not Hide, so the button steps back to the previous city when
    // there is one.
    return ui::Header(
               ui::Row({ui::Picture({}, 4).Size(56, 42).Bind(panel.imgFlagCountry), ui::Node(names).Grow()})
                   .Gap(ui::kPadding),
               {ui::TextButton(
                    text::kCityDirections, [&panel] { panel.OpenCityDerections(); }, "timeline")
                    .Bind(panel.btnDirections),
                ui::TextButton(
                    text::kCityShowOnGlobe, [] { CityPanel::BtnCityShow(); }, "my_location")
                    .Bind(panel.btnShow)},
               ui::CloseButton([&panel] { panel.ClosePanelCity(); }).Bind(panel.btnClose))
        .Height(48)
        .Gap(8);
}

ui::Node Summary(CityPanel& panel) {
    // The traffic caption is the part that grows, and it is aligned right. It thus keeps the icon
    // and level at the left and sits next to the figure it describes.
    return ui::Card({panel.imgIconAirport.Layout(),
                     ui::Text().Font(ui::font::kSubheading).Bind(panel.textCityLevel),
                     ui::Word(text::kCityWeekTraffic)
                         .Font(ui::font::kSmall)
                         .Aligned(engine::TextAlign::Right)
                         .Ink(ui::color::kSecondary)
                         .Grow(),
                     ui::Text().Font(ui::font::kValue).Bind(panel.textCityPassengerTraffic)})
        .Flowing(ui::Flow::Row)
        .Items(ui::Align::Center)
        .Gap(ui::kGap);
}

// The label is taken by reference because Bind has to fill the panel's own field, not a copy of
// it.
ui::Node Figure(ui::Ref<ui::Label>& label) {
    return ui::Text().Font(ui::font::kHeading).Bind(label);
}

/// The top of an improvement's card. Resting on it brings up the hint.
ui::Node OfferHead(std::string_view icon, std::string nameKey, std::string hintKey, ui::Node figure,
                   CityPanel::Offer& offer) {
    // The key is moved into the attached function, which thus owns its text. What lands in the
    // hint here is a key, whereas the fee rows set customData and receive a finished text from
    // ShowFee.
    return ui::Column(
               {ui::Row({ui::Icon(icon, 16), ui::Word(std::move(nameKey)).Font(ui::font::kSmall).Grow()})
                    .Gap(6)
                    .Ink(ui::color::kSecondary),
                std::move(figure),
                ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Wrapped(2).Bind(offer.effect)})
        .Gap(2)
        .Attach<MoveToCursor>([hintKey = std::move(hintKey)](MoveToCursor& hint) { hint.text = hintKey; });
}

ui::Node OfferButton(CityPanel::Offer& offer, ui::Action buy) {
    // The label holds the improvement's name and its price together, hence the two lines. Binding
    // the button as well lets EnableOffers switch it on and off as the balance changes.
    return ui::Pressable(ui::Button::Kind::Normal,
                         {ui::Text().Font(ui::font::kStrong).Centered().Wrapped(2).Grow().Bind(offer.label)},
                         std::move(buy))
        .Pad(6, 0)
        .Height(48)
        .Bind(offer.button);
}

// The controls keep to the bottom, in line with each other, however many lines a head takes.
ui::Node OfferCard(ui::Node head, ui::Node control) {
    return ui::Card({std::move(head), ui::Space(), std::move(control)}).Pad(10).Gap(6).Grow();
}

// The button and the slider with its figure share one row, and ShowOffers shows one or the other,
// depending on whether the departure improvement is complete. The fixed height keeps the row from
// changing size at the switch.
ui::Node IntervalControl(CityPanel& panel) {
    // The range runs from the shortest to the longest interval and starts at the shortest, until
    // ShowOffers fits it to a city. The handler ignores the value it is given, because
    // SliderDepartureSet reads the slider itself.
    const ui::Node slider =
        ui::Range(improve::kShortestInterval, improve::kLongestInterval, improve::kShortestInterval,
                  [&panel](float) { panel.SliderDepartureSet(); });
    return ui::Row({OfferButton(panel.btnImproveDeparture, [&panel] { panel.BtnImproveDeparture(); }).Grow(),
                    ui::Node(slider).Grow().Bind(panel.sliderDeparture),
                    ui::Text().Font(ui::font::kValue).MinWidth(40).Bind(panel.sliderDepartureText)})
        .Height(48);
}

// The head and the button of a card must be given the same Offer, as one binds its effect line and
// the other its label and button. The interval's figure shows the value only: its label is set to
// a name and a value, and the card's head already carries the name.
ui::Node Offers(CityPanel& panel) {
    return ui::Row(
               {
                   OfferCard(OfferHead("flight_land", text::kCityRunwayClass, text::kCityRunwayHint,
                                       Figure(panel.textCityClassFlight), panel.btnImproveRunway),
                             OfferButton(panel.btnImproveRunway, [&panel] { panel.BtnImproveRunway(); })),
                   OfferCard(OfferHead("timer", text::kDepartureInterval, text::kCityIntervalHint,
                                       Figure(panel.textCityTimeEnter).Showing(ui::Label::Form::ValueOnly),
                                       panel.btnImproveDeparture),
                             IntervalControl(panel)),
                   OfferCard(
                       OfferHead("trending_up", text::kCityInvestment, text::kCityInvestmentHint,
                                 Figure(panel.textCityInvestment), panel.btnImproveInvestment),
                       OfferButton(panel.btnImproveInvestment, [&panel] { panel.BtnImproveInvestment(); })),
               })
        .Items(ui::Align::Stretch)
        .Gap(ui::kGap);
}

ui::Node FeeRow(std::string nameKey, std::string unitKey, CityPanel::FeeRow& fees) {
    ui::Node row = ui::Row(
        {ui::Row({ui::Word(std::move(nameKey)).Ink(ui::color::kSecondary),
                  ui::Word(std::move(unitKey)).Font(ui::font::kSmall).Ink(ui::color::kDisabled).Grow()})
             .Gap(6)
             .Width(kFeeNameWidth)});
    // Cells are appended in class order, and ShowFee works out the class from a cell's position,
    // so the order here decides which fee each cell shows.
    for (int i = 0; i < kClasses; ++i) row.Add(ui::Text().Font(ui::font::kValue).Grow().Append(fees.cells));
    // Hands the hint to the fee row, where ShowFee writes its text. The tree therefore has to be
    // built before a city is first opened.
    return row.Attach<MoveToCursor>([&fees](MoveToCursor& hint) {
        hint.customData = true;
        fees.hint = hint;
    });
}

ui::Node Fees(CityPanel& panel) {
    ui::Node classes = ui::Row({ui::Caption(text::kCityFees).Width(kFeeNameWidth)});
    // Numbering starts at 0, as in the hint that ShowFee writes. The headings grow just as the fee
    // cells do, so the columns line up.
    for (int i = 0; i < kClasses; ++i) {
        classes.Add(ui::Row({ui::Icon("star", 14).Ink(ui::color::kAccent),
                             ui::Text(std::to_string(i)).Font(ui::font::kSmall).Ink(ui::color::kSecondary)})
                        .Gap(4)
                        .Justify(ui::Align::End)
                        .Grow());
    }
    // The service fee stands below the divider, outside the table, because it is a single amount
    // that does not depend on the class.
    return ui::Card({classes, FeeRow(text::kLandingFee, text::kCityFeePerPassenger, panel.textCityEnter),
                     FeeRow(text::kTakeOffFee, text::kCityFeePerSeat, panel.textCityExit), ui::Divider(),
                     ui::PairText().MinHeight(20).Bind(panel.textCityService)})
        .Pad(14, 10);
}

ui::Node Popular(CityPanel& panel) {
    // The column inside the scroll view is bound as the parent under which ShowPopular creates its
    // rows. The note is a sibling of the scroll view, so it survives when those rows are
    // destroyed.
    return ui::Card(
               {ui::Caption(text::kCityPopular).Pad(6, 0),
                ui::Note(text::kCityNoPopular).Pad(6).Bind(panel.notPopularDestination),
                ui::Scroll(ui::Column().Bind(panel.parentPopularDestionation)).Bind(panel.popularScroll)})
        .Pad({8, ui::kGap, 8, 4})
        .Grow();
}

ui::Node Expenses(CityPanel& panel) {
    const auto row = [](std::string_view icon, ui::Ref<ui::Label>& label) {
        // The rows share the height evenly, but the cap stops them from stretching further in a
        // tall panel.
        return ui::Row({ui::Icon(icon, 16).Ink(ui::color::kSecondary), ui::PairText().Grow().Bind(label)})
            .Grow()
            .MaxHeight(ui::kTouch);
    };
    return ui::Card({ui::Caption(text::kCityExpensesToday),
                     row("flight_takeoff", panel.cityExpensesDeparture), ui::Divider(),
                     row("flight_land", panel.cityExpensesLanding), ui::Divider(),
                     row("build", panel.cityExpensesService), ui::Divider(),
                     row("hotel", panel.cityExpensesHoutel)})
        .Pad({14, ui::kGap, 14, 4})
        .Gap(2)
        .Grow();
}

ui::Node Body(CityPanel& panel) {
    const ui::Node lists =
        ui::Row({Popular(panel), Expenses(panel)}).Items(ui::Align::Stretch).Gap(ui::kGap).Grow();
    // The passenger column has a fixed width and the left column takes the rest. Layout is called
    // on panel.passengers, so that handle must be set before this runs.
    return ui::Row({ui::Column({Summary(panel), Offers(panel), Fees(panel), lists}).Gap(ui::kGap).Grow(),
                    ui::Column({panel.passengers->Layout(), SupportPanel::Block().Grow(0)})
                        .Gap(ui::kGap)
                        .Width(kPassengersWidth)})
        .Items(ui::Align::Stretch)
        .Gap(ui::kGap)
        .Grow();
}

}  // namespace

void BuildCityPanel(GameUI& screen, const ScreenLayers& layers) {
    auto& panel = screen.Owner().Add<CityPanel>();
    // Has to precede the call to Body, which asks this component for its layout.
    panel.passengers = screen.Owner().Add<CityPassengers>();
    // The panel starts hidden, so CityPanel::Update does nothing until a city is opened. The same
    // element is bound twice, as CityPanel and GameUI each keep a reference to it.
    ui::Panel({Header(panel), Body(panel)})
        .Width(kPanelWidth)
        .At(ui::Align::End, ui::Align::Stretch)
        .Hidden()
        .Bind(panel.panelCity)
        .Bind(screen.panelCity)
        .Build(layers.over->Owner());
}

}  // namespace airline
