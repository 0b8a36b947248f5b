/*
 * Builds the map's small information cards and the road-choosing banner, all of them hidden at
 * first. Each helper describes one card and binds its texts, pictures and outer panel to fields of
 * HoverCards, which is how other code fills the card, moves it and shows it. BuildHoverCards adds
 * that component to the screen's object, hands it to GameUI, and then builds the nodes into the
 * layers that BuildHud made, so the layers have to exist first.
 */
#include "app/text/Keys.h"
#include "screens/game/GameUI.h"
#include "screens/hover/HoverCards.h"

namespace airline {
namespace {

using ui::Align;

// The shared frame of the city, airplane and distance cards. It starts hidden in the top left
// corner of its layer.
ui::Node HoverCard(ui::Nodes rows) {
    return ui::Panel(std::move(rows)).Gap(8).At(Align::Start, Align::Start).Hidden();
}

ui::Node Code() {
    return ui::Text().Font(ui::font::kSubheading).Ink(ui::color::kAirportCode);
}

// The middle column grows, so it takes the width left over and pushes the airport code to the
// right edge. The code's own font is replaced here by the larger heading font, because the later
// Font call wins.
ui::Node CityCard(HoverCards& cards) {
    return HoverCard(
               {
                   ui::Row(
                       {
                           ui::Picture({}, 4).Size(44, 33).Bind(cards.imgFlagSmall),
                           ui::Column({ui::Text().Font(ui::font::kSubheading).Bind(cards.textSmallPanelCity),
                                       ui::Text().Ink(ui::color::kCountry).Bind(cards.textSmallNameCountry)})
                               .Grow(),
                           Code().Font(ui::font::kHeading).Bind(cards.textSmallPanelAirportCode),
                       })
                       .Gap(ui::kGap),
                   ui::Divider(),
                   ui::Text().Ink(ui::color::kSecondary).Bind(cards.textSmallPanelAirport),
               })
        .MinWidth(240)
        .Bind(cards.panelSmallCity);
}

ui::Node AirplaneCard(HoverCards& cards) {
    return HoverCard({
                         ui::Text().Font(ui::font::kSubheading).Bind(cards.textSmallPanelAirplane),
                         ui::Row({Code().Bind(cards.textSmallAirplaneRoad),
                                  ui::Icon("arrow_forward", 16).Ink(ui::color::kSecondary),
                                  Code().Bind(cards.textSmallAirplaneRoad2)}),
                     })
        .Bind(cards.panelSmallAirplane);
}

ui::Node TapeReadOut(HoverCards& cards) {
    ui::Node card = HoverCard({ui::Text().Font(ui::font::kHeading).Bind(cards.textRouleteDistance),
                               ui::Divider(), ui::Caption(text::kMeasuredPassengers)});
    // The entries are taken by reference because Bind stores into them; with a copy, the fields of
    // the component itself would stay unbound. The rows land below the caption, one for each
    // entry, in the order of the array.
    for (HoverCards::Direction& direction : cards.rouleteDirections) {
        card.Add(ui::Row({Code().Bind(direction.codes),
                          ui::Text().Font(ui::font::kValue).Grow().Bind(direction.passengers)}));
    }
    return card.MinWidth(200).Bind(cards.panelRoulete);
}

// Does without HoverCard because it has its own surface and tighter padding. Its text wraps once
// it reaches the greatest width of 360.
ui::Node Tooltip(HoverCards& cards) {
    return ui::Column({ui::Text().Wrapped().Bind(cards.textpanelMessage)})
        .Pad(10, 6)
        .MaxWidth(360)
        .Surface(ui::kTooltipBox)
        .With([](ui::Element& tip) { tip.castsShadow = true; })
        .At(Align::Start, Align::Start)
        .Hidden()
        .Bind(cards.panelMessage);
}

ui::Node Banner(HoverCards& cards) {
    return ui::Panel({
                         ui::Icon("flight_takeoff", 24).Ink(ui::color::kAccent),
                         ui::Text().Font(ui::font::kSubheading).Wrapped().Bind(cards.textMessageChooseRoad),
                         ui::CloseButton([] {
                             // The press goes to GameUI and does not merely hide the banner here.
                             GameUI::instance->BtnCloseCreateRoad();
                         }).Bind(cards.btnCloseChooseRoad),
                     })
        .Flowing(ui::Flow::Row)
        .Items(Align::Center)
        .Pad({ui::kPadding, 5, 8, 5})
        .MinHeight(54)
        .MaxWidth(540)
        .At(Align::Center, Align::Start)
        .Hidden()
        .Bind(cards.panelChooseRoad);
}

}  // namespace

void BuildHoverCards(GameUI& screen, const ScreenLayers& layers) {
    auto& cards = screen.Owner().Add<HoverCards>();
    screen.hoverCards = cards;
    ui::Column().At(Align::Start, Align::Start).Bind(cards.parentLeftTopUI).Build(layers.panels->Owner());
    // Centred on the screen, and not in the area beside the rail.
    ui::Stack({Banner(cards)}).Pad({0, 66, 0, 0}).Build(layers.hud->Owner());
    // These four go to the tips layer, which BuildHud sets to ignore the pointer; that suits cards
    // that only show something. The banner has a button to press, so it is built into the hud
    // layer above.
    for (const ui::Node& tip : {CityCard(cards), AirplaneCard(cards), TapeReadOut(cards), Tooltip(cards)}) {
        tip.Build(layers.tips->Owner());
    }
}

}  // namespace airline
