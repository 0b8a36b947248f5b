#pragma once

#include "screens/airplane/AirportPair.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// Sets the ticket price of each direction of an airplane's route, by a slider or by typing. The airplane
/// takes the prices on at its next landing.
class TicketPanel : public engine::Component {
public:
    /// The controls of one direction.
    struct Direction {
        ui::Ref<> card;
        AirportPair tCode;
        ui::Ref<ui::Label> ticketsAverage, ticketsMinimal, ticketsCurrent;
        ui::Ref<ui::Slider> sliderTicket;
        ui::Ref<ui::TextField> inputTicket;
        /// The id of the city that it leaves from, which is its ticket's key.
        int from = 0;
        /// What the field showed before the player's last change, which a number too large to be a price
        /// undoes.
        std::string shown;
    };

    ui::Ref<> panelTickets;
    /// From the route's start city, and back.
    std::array<Direction, 2> directions;

    ui::Node Layout();

    void OpenTicket();
    void SliderTicket1() { OnSlid(directions[0]); }
    void SliderTicket2() { OnSlid(directions[1]); }
    void InputTicket1() { OnTyped(0); }
    void InputTicket2() { OnTyped(1); }

private:
    void Fill(Direction& direction, City& from, City& to);
    void SetPrice(const Direction& direction, float price);
    void OnSlid(Direction& direction);
    void OnTyped(std::size_t index);
    engine::Routine _ApplyTyped(std::size_t index, std::string typed);
    void Quietly(const std::function<void()>& change);

    AirplanePtr airplane_;
    /// The controls raise their events for the panel's own changes too, and those must not count as the
    /// player's.
    bool isFilling_ = false;
};

}  // namespace airline
