/*
 * Shows one city in the panel and passes the player's purchases and interval choices on to it.
 * OpenPanelCity makes the city GameUI's current one and then refreshes each section, and the
 * button handlers read the city back through Shown. GameUI's lastCity serves as a stack of cities
 * to return to, which ClosePanelCity unwinds one step at a time. Passenger counts are left to
 * CityPassengers, which is restarted only when a city is opened afresh.
 */
#include "screens/city/CityPanel.h"

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/city/CityPassengers.h"
#include "screens/common/ListPage.h"
#include "screens/game/GameUI.h"
#include "screens/routes/MyRoutes.h"
#include "screens/support/SupportPanel.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

using improve::Kind;

std::string Word(std::string_view key) {
    return LocalizationManager::GetWord(key);
}

// A class's fee is the base fee times the class number plus one, so a fee of 100 gives 100, 200,
// 300, 400 and 500 for classes 0 to 4. The class number is the count of amounts so far, which is
// why it is read before the new amount is added.
void ShowFee(const CityPanel::FeeRow& row, std::string_view nameKey, float fee) {
    std::vector<std::string> amounts;
    for (const auto& cell : row.cells) {
        const auto airplaneClass = static_cast<float>(amounts.size());
        cell->SetText(amounts.emplace_back(StringExtensions::ToUSD(fee * (airplaneClass + 1))));
    }
    // The hint names five amounts through at(), which throws if the row has fewer than five cells.
    row.hint->text = fmt::format("{}: 0 - {}, 1 - {}, 2 - {} ,3 - {}, 4 - {}", Word(nameKey), amounts.at(0),
                                 amounts.at(1), amounts.at(2), amounts.at(3), amounts.at(4));
}

std::string EffectText(const City& city, Kind kind) {
    // This has to come first: a completed improvement has no next step to describe, and the level
    // below is used as an index into the interval values.
    if (improve::IsComplete(city, kind)) return Word(text::kCityFullyImproved);
    const int level = improve::Level(city, kind);
    // The text names the class that the purchase would bring, one above the present level: at
    // level 2 it says 3.
    if (kind == Kind::Runway)
        return LocalizationManager::Fill(text::kCityRunwayEffect, {{"{class}", std::to_string(level + 1)}});
    if (kind == Kind::Departure) {
        const std::string hours =
            Format(city.improveValueDeparture.at(level), "0.##") + Word(text::kHourUnit);
        return LocalizationManager::Fill(text::kCityIntervalEffect, {{"{hours}", hours}});
    }
    return LocalizationManager::Fill(text::kCityInvestmentEffect,
                                     {{"{seats}", std::to_string(city.addLenghtTerminal)}});
}

void ShowOffer(const CityPanel::Offer& offer, const City& city, Kind kind, std::string_view nameKey) {
    offer.label->SetText(Word(nameKey) + " " + StringExtensions::ToUSD(improve::Cost(city, kind)));
    offer.effect->SetText(EffectText(city, kind));
}

}  // namespace

// Needs a current city, since the handle is dereferenced unchecked. Update tests it first for that
// reason.
City& CityPanel::Shown() {
    return *GameUI::instance->currentCity;
}

void CityPanel::OpenPanelCity(City& city, bool startUpdate) {
    // Set before anything else, because UpdateExpenses takes its city from Shown rather than from
    // an argument.
    GameUI::instance->currentCity = city;
    // Expect puts up the loading state if the city differs from the last one, so that the old
    // city's counts are not seen under the new name.
    if (startUpdate) passengers->Expect(city);
    panelCity->Show();
    ShowNames(city);
    UpdateExpenses();
    ShowFees(city);
    ShowOffers(city);
    // The panel is already shown by now, which Follow relies on: its refresh loop runs only while
    // the panel is visible. After a purchase startUpdate is false, so the loop and the scroll
    // position are left alone.
    if (startUpdate) {
        passengers->Follow(city);
        popularScroll->ScrollTo(0);
    }
    ShowPopular(city);
    SupportPanel::instance->Open(city);
}

void CityPanel::ClosePanelCity() {
    // With A and B on the stack and C on screen, the first close shows B, the second shows A and
    // the third hides the panel. Dead entries go first, so that back() gives a city that can still
    // be opened.
    auto& lastCity = GameUI::instance->lastCity;
    engine::EraseDead(lastCity);
    if (lastCity.empty()) return Hide();
    OpenPanelCity(*lastCity.back(), true);
    lastCity.pop_back();
}

void CityPanel::Hide() const {
    // Without this, a city opened later would lead back along the old trail.
    GameUI::instance->lastCity.clear();
    panelCity->Hide();
}

// The balance moves with every flight, so an offer can come within reach while the player looks at it.
void CityPanel::Update() {
    if (panelCity->IsShown() && GameUI::instance->currentCity) EnableOffers(Shown());
}

void CityPanel::ShowNames(const City& city) const {
    imgFlagCountry->sprite = engine::Sprite::Flag(city.GetCountry().sprite);
    imgIconAirport.Set(city);
    textCityName->SetText(CountryAndCityText(city, ", "));
    textCityAirport->SetText(city.airportNameLang());
    textCityCode->SetText(city.airportCode);
    textCityLevel->SetText(CityLevelText(city));
    textCityPassengerTraffic->SetText(CityTrafficText(city));
}

void CityPanel::UpdateExpenses() const {
    const auto show = [](const ui::Ref<ui::Label>& label, std::string_view nameKey, Money sum) {
        label->SetText(Word(nameKey) + " - " + StringExtensions::ToUSD(sum));
    };
    const CitySave::Expenses& expenses = Shown().saved.expenses;
    show(cityExpensesDeparture, text::kSpentOnTakeOffs, expenses.departureAirplane);
    show(cityExpensesLanding, text::kSpentOnLandings, expenses.landingAirplane);
    show(cityExpensesService, text::kSpentOnService, expenses.serviceAirplane);
    show(cityExpensesHoutel, text::kSpentOnHotel, expenses.houtel);
}

void CityPanel::ShowFees(const City& city) const {
    ShowFee(textCityEnter, text::kLandingFee, city.costEnter);
    ShowFee(textCityExit, text::kTakeOffFee, city.costExit);
    textCityService->SetText(Word(text::kServiceFee) + ": " + StringExtensions::ToUSD(city.costService));
}

void CityPanel::ShowOffers(const City& city) {
    textCityClassFlight->SetText(fmt::format("<sprite name=class> {}", city.saved.classFlightTake));
    textCityInvestment->SetText(
        fmt::format("{} / {}", city.saved.currentInvestment, improve::TopLevel(city, Kind::Investment)));
    ShowOffer(btnImproveRunway, city, Kind::Runway, text::kImproveRunway);
    ShowOffer(btnImproveDeparture, city, Kind::Departure, text::kImproveInterval);
    ShowOffer(btnImproveInvestment, city, Kind::Investment, text::kInvest);
    EnableOffers(city);

    // The free choice of interval comes only with the last departure improvement. Until then the
    // buy button stands in the slider's place.
    const bool isChosenFreely = improve::IsComplete(city, Kind::Departure);
    sliderDeparture->Show(isChosenFreely);
    sliderDepartureText->Show(isChosenFreely);
    btnImproveDeparture.button->Show(!isChosenFreely);
    // Setting the value can trigger the slider's change handler, which writes to the city's save.
    // The flag makes SliderDepartureSet return early, so merely showing a city changes nothing,
    // and ShowInterval is therefore called directly below.
    isFittingSlider_ = true;
    sliderDeparture->SetValue(city.saved.departureTime);
    isFittingSlider_ = false;
    ShowInterval(city);
}

void CityPanel::EnableOffers(const City& city) const {
    btnImproveRunway.button->SetInteractable(improve::CanBuy(city, Kind::Runway));
    btnImproveDeparture.button->SetInteractable(improve::CanBuy(city, Kind::Departure));
    btnImproveInvestment.button->SetInteractable(improve::CanBuy(city, Kind::Investment));
}

void CityPanel::ShowInterval(const City& city) const {
    const std::string hours = Format(city.saved.departureTime, "F1");
    textCityTimeEnter->SetText(Word(text::kDepartureInterval) + ": " + hours + Word(text::kHourUnit));
    sliderDepartureText->SetText(hours + " " + Word(text::kHourUnit));
}

void CityPanel::SliderDepartureSet() const {
    if (isFittingSlider_) return;
    // The new interval goes straight into the city's saved state, and the labels are then drawn
    // from that state.
    Shown().saved.departureTime = sliderDeparture->Value();
    ShowInterval(Shown());
}

void CityPanel::ShowPopular(City& city) {
    const auto& favourites = city.passangerRndGenerateFavoriteRoad;
    // The total includes the chance of other cities, so the rows need not add up to 100. With 50
    // for the others and favourites of 30 and 20, the rows show 30 and 20 percent.
    float total = city.otherCityChance;
    for (const auto& favourite : favourites) total += favourite.value;

    DestroyRows(popularItems);
    notPopularDestination->Show(favourites.empty());
    for (const auto& favourite : favourites) {
        // The test for a positive total avoids a division by zero when no chance is set.
        popularItems.emplace_back(CityPopularUI::Create(parentPopularDestionation->Owner()))
            ->Set(Hub().CityAt(favourite.cityID), total > 0 ? favourite.value / total * 100 : 0, &city);
    }
}

void CityPanel::Improve(Kind kind) {
    // A refused purchase leaves the panel as it is. A successful one redraws the texts, prices and
    // buttons without restarting the passenger lists.
    if (improve::Buy(Shown(), kind)) OpenPanelCity(Shown(), false);
}

void CityPanel::BtnCityShow() {
    GameUI::instance->BtnCityShow(Shown());
}

void CityPanel::OpenCityDerections() const {
    SoundManager::PlayClick();
    MyRoutes::instance->LayOver(*panelCity);
    MyRoutes::instance->Open(Shown().airportCode);
}

}  // namespace airline
