/*
 * Builds the sheet with one card of price controls for each direction of the route. Binding stores
 * the controls in the panel's directions, where Fill later writes the prices, while the player's
 * changes come back through the callbacks given here.
 */
#include "app/text/Keys.h"
#include "screens/airplane/Sheet.h"
#include "screens/game/GameUI.h"
#include "screens/tickets/TicketPanel.h"

namespace airline {
namespace {

constexpr float kFieldWidth = 92;

ui::Node DirectionLayout(TicketPanel::Direction& direction, const ui::Action& onSlid,
                         const ui::Action& onTyped) {
    // The range given here lasts only until Fill sets the real one: with an average price of 200,
    // it runs from 10 to 1000.
    const ui::Node slider = ui::Range(0, 1, 0, [onSlid](float) { onSlid(); })
                                .With<ui::Slider>([](ui::Slider& control) { control.wholeNumbers = true; })
                                .Grow()
                                .Bind(direction.sliderTicket);
    const ui::Node field =
        ui::Entry(text::kAirplanePrice)
            .With<ui::TextField>([onTyped](ui::TextField& control) {
                // The new text is not passed on, because OnTyped reads it from the field itself.
                control.onValueChanged.Connect([onTyped](const std::string&) { onTyped(); });
            })
            .Width(kFieldWidth)
            .Bind(direction.inputTicket);
    return ui::Card({
                        direction.tCode.Layout().Height(28),
                        ui::Text().Ink(ui::color::kSecondary).Bind(direction.ticketsAverage),
                        ui::Text().Ink(ui::color::kSecondary).Bind(direction.ticketsMinimal),
                        ui::Text()
                            .Font(ui::font::kSubheading)
                            .Ink(ui::color::kAccent)
                            .Bind(direction.ticketsCurrent),
                        ui::Row({slider, field}),
                    })
        .Gap(6)
        .Bind(direction.card);
}

}  // namespace

ui::Node TicketPanel::Layout() {
    // Each card must be paired with the callbacks of its own index, or moving one direction's
    // slider would set the other's fare.
    const ui::Node content = ui::Column({
        DirectionLayout(
            directions[0], [this] { SliderTicket1(); }, [this] { InputTicket1(); }),
        DirectionLayout(
            directions[1], [this] { SliderTicket2(); }, [this] { InputTicket2(); }),
        ui::Note(text::kTicketsNote).Pad(4, 0),
    });
    return Sheet(text::kFlightTickets, ui::Scroll(ui::Node(content).Gap(ui::kGap)),
                 [] { GameUI::instance->CloseTicket(); })
        .Bind(panelTickets);
}

}  // namespace airline
