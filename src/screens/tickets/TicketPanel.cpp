#include "screens/tickets/TicketPanel.h"

#include <cctype>

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "engine/io/Text.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/Plausible.h"

namespace airline {
namespace {

constexpr float kLowestSliderPrice = 10;
constexpr float kHighestSliderMultiple = 5;
/// A price is a float, which holds every whole number up to this one exactly, and a larger one only roughly.
/// A save holds no larger one either, so a typed price survives a save and a load.
constexpr int kLargestTypedPrice = kLargestFraction;

/// Whether the text is a whole number, however large.
bool IsWholeNumber(std::string_view text) {
    text = engine::Trim(text);
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); });
}

std::string PriceRow(std::string_view key, float price) {
    return LocalizationManager::GetWord(key) + " - " + StringExtensions::ToUSD(price);
}

}  // namespace

void TicketPanel::OpenTicket() {
    SoundManager::PlayClick();
    airplane_ = GameUI::instance->currentAirplane;
    const LineRoad* road = airplane_ ? Hub().RouteOf(*airplane_) : nullptr;
    // Without a route there are no fares to set.
    if (!road) return panelTickets->Hide();
    Fill(directions[0], road->startCity(), road->endCity());
    Fill(directions[1], road->endCity(), road->startCity());
    panelTickets->Show();
}

void TicketPanel::Fill(Direction& direction, City& from, City& to) {
    const Airplane::Ticket& ticket = airplane_->tempValues.tickets.at(from.id);
    direction.from = from.id;
    direction.tCode.Set(from, to);
    direction.ticketsAverage->SetText(PriceRow(text::kAveragePrice, ticket.average));
    direction.ticketsMinimal->SetText(PriceRow(text::kMinimumPrice, ticket.minimum));
    direction.ticketsCurrent->SetText(PriceRow(text::kYourPrice, ticket.previewPrice));
    Quietly([&] {
        direction.sliderTicket->SetRange(kLowestSliderPrice, kHighestSliderMultiple * ticket.average);
        direction.sliderTicket->SetValue(std::trunc(ticket.previewPrice));
        direction.inputTicket->SetText(Format(direction.sliderTicket->Value()));
    });
    direction.shown = direction.inputTicket->Text();
}

void TicketPanel::SetPrice(const Direction& direction, float price) {
    airplane_->tempValues.tickets.at(direction.from).previewPrice = price;
    direction.ticketsCurrent->SetText(PriceRow(text::kYourPrice, price));
}

void TicketPanel::OnSlid(Direction& direction) {
    if (isFilling_) return;
    const float price = direction.sliderTicket->Value();
    SetPrice(direction, price);
    Quietly([&] { direction.inputTicket->SetText(Format(price)); });
    direction.shown = direction.inputTicket->Text();
}

void TicketPanel::OnTyped(std::size_t index) {
    if (!isFilling_) StartRoutine(_ApplyTyped(index, directions.at(index).inputTicket->Text()));
}

// A typed price counts even where the slider cannot reach it.
engine::Routine TicketPanel::_ApplyTyped(std::size_t index, std::string typed) {
    co_await engine::EndOfFrame();
    if (!panelTickets->IsShown()) co_return;
    Direction& direction = directions.at(index);
    const std::optional<int> number = engine::ParseNumber<int>(typed);
    const bool isPrice = number && *number >= -kLargestTypedPrice && *number <= kLargestTypedPrice;
    if (!isPrice && IsWholeNumber(typed)) {
        // One too large to be a price would leave the field showing what the price is not.
        Quietly([&] { direction.inputTicket->SetText(direction.shown); });
        co_return;
    }
    direction.shown = std::move(typed);
    if (!isPrice) co_return;
    const auto price = static_cast<float>(*number);
    SetPrice(direction, price);
    Quietly([&] { direction.sliderTicket->SetValue(price); });
}

void TicketPanel::Quietly(const std::function<void()>& change) {
    isFilling_ = true;
    engine::Guarded(change);
    isFilling_ = false;
}

}  // namespace airline
