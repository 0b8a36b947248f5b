/*
 * Counts a city's passengers by destination and shows them in two lists, one for all who wait and
 * one for transfers. Follow starts a loop that asks for a new count every few seconds while the
 * panel is open. The request is the flag isThreadRuning: _Info raises it and waits, the handler of
 * passStarted does the counting and lowers it, and _Info then shows the result. _Filter waits for
 * the first result before it hides the rows that do not match.
 */
#include "screens/city/CityPassengers.h"

#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/storms/HuricaneController.h"
#include "engine/io/Text.h"
#include "engine/math/Checked.h"
#include "screens/city/CityPanel.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr double kRefreshSeconds = 4;

using Rows = std::vector<CityPassengers::UIPassanger>;

void CreateRows(Rows& rows, ui::Element& parent) {
    // Rows are made once and reused for each city shown, so later calls do nothing.
    if (!rows.empty()) return;
    for (const auto& city : Hub().cities) {
        auto& item = UIPassangerCityCountItem::CreateLine(parent.Owner());
        item.Set(*city, 0);
        rows.push_back({.city = city, .item = item});
    }
}

void CountDestination(const Passanger& passenger, std::vector<int>& counts) {
    const int id = passenger.lastDestinationCityID();
    // A destination outside the list, such as a negative id, is left out of the count.
    if (id >= 0 && id < engine::Count(counts)) ++counts[id];
}

/// The largest count comes first.
void ShowCounts(Rows& rows, const std::vector<int>& counts) {
    for (auto& row : rows) {
        // Looked up by city id, not by the row's position, because sorting moves the rows.
        if (row.city->id < engine::Count(counts)) row.count = counts[row.city->id];
    }
    // The sort is stable, so cities with equal counts keep their order and do not jump about at
    // each refresh. Counts of 2, 5 and 2 for cities 0, 1 and 2 give the order 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& one, const auto& other) { return one.count > other.count; });
    int place = 0;
    for (const auto& row : rows) {
        row.item->Set(*row.city, row.count);
        row.item->Owner().SetSiblingIndex(place++);
    }
}

}  // namespace

void CityPassengers::Start() {
    HuricaneController::instance->passStarted.Connect(*this, [this] {
        if (isThreadRuning) UpdatePassangersDataThread();
    });
}

void CityPassengers::CityPassengersCreate() {
    CreateRows(uIPassangerCityCountItems, *parentUIPassanger);
    CreateRows(uIPassangerTerminalCountItems, *parentTerminal);
}

void CityPassengers::Expect(City& city) {
    // Reopening the same city keeps its rows on screen while the new count is under way.
    if (lastCurrentCity.Get() == &city) return;
    lastCurrentCity = city;
    waitingScroll->ScrollTo(0);
    waitingScroll->Hide();
    loadingCityObj->Show();
}

void CityPassengers::Follow(City& city) {
    CityPassengersCreate();
    // Raised before _Filter starts, which would otherwise filter at once instead of waiting for
    // the new counts. Stopping the old routines keeps two refresh loops from running side by side.
    isCreatePassangersCity = true;
    refresh_.Stop();
    filter_.Stop();
    refresh_ = StartRoutine(_Refresh(city));
    filter_ = StartRoutine(_Filter());
}

engine::Routine CityPassengers::_Refresh(engine::Handle<City> city) {
    while (CityPanel::instance->panelCity->IsShown()) {
        CityPanel::instance->UpdateExpenses();
        // A request still waiting from the previous round is dropped, so at most one _Info runs at
        // a time.
        info_.Stop();
        info_ = StartRoutine(_Info(city));
        co_await engine::Seconds(kRefreshSeconds);
    }
}

engine::Routine CityPassengers::_Info(engine::Handle<City> city) {
    ShowRecovery(*city);
    // From here until the flag drops, the counts belong to UpdatePassangersDataThread. They are
    // read only after the wait.
    isThreadRuning = true;
    while (isThreadRuning) co_await engine::NextFrame();

    waitingScroll->Show();
    loadingCityObj->Hide();
    ShowLoad(*city, *imageCongestionAirport, *imgHoutel);
    textTerminal->SetText(fmt::format("{} / {}", terminalCount, city->maxDefaultTerminal));
    textHoutel->SetText(std::to_string(houtelCount));
    ShowCounts(uIPassangerCityCountItems, cityCount);
    isCreatePassangersCity = false;
    UpdateTerminal();
}

void CityPassengers::UpdatePassangersDataThread() {
    engine::Guarded([this] {
        // Resized and zeroed on each pass, so that counts do not add up from one refresh to the
        // next.
        cityCount.assign(Hub().cities.size(), 0);
        const City& city = CityPanel::Shown();
        CountTerminal(city);
        for (const Passanger& passenger : city.saved.passangers) CountDestination(passenger, cityCount);
        for (const Passanger& passenger : city.saved.terminal) CountDestination(passenger, cityCount);
    });
    // Lowered last, since _Info takes the counts as ready once it sees this.
    isThreadRuning = false;
}

void CityPassengers::ShowRecovery(const City& city) const {
    recovery->Show(city.IsRecovering());
    imgRestoreHuricane->SetFillAmount(city.fillRestoreHuricane());
    btnDonation->Show(improve::NeedsDonation(city));
    btnDonation->SetInteractable(improve::CanDonate(city));
    textDonation->SetText(StringExtensions::ToUSD(Hub().donationRecoverySum) + " " +
                          LocalizationManager::GetWord(text::kDonate));
}

void CityPassengers::BtnDonation() const {
    improve::Donate(CityPanel::Shown());
    // Drawn again at once, so that the button reflects the donation without waiting for the next
    // refresh.
    ShowRecovery(CityPanel::Shown());
}

engine::Routine CityPassengers::_Filter() {
    while (isCreatePassangersCity) co_await engine::NextFrame();
    FilterCityInfo(continentFilter, false);
}

void CityPassengers::FilterCityInfo(int value, bool /*search*/) {
    continentFilter = value;
    ShowMatches(continentFilter);
}

void CityPassengers::SearchCityInfo(std::string value, bool filter) {
    cityNameSearch = std::move(value);
    // Without the filter the search covers all continents, but the chosen continent stays stored
    // for later.
    ShowMatches(filter ? continentFilter : FilterContinent::kAll);
}

void CityPassengers::ShowMatches(int continent) const {
    bool showsAny = false;
    for (const UIPassanger& row : uIPassangerCityCountItems) {
        // A row must pass the continent, the level toggle and the name search together. A stored 0
        // means that the level is shown, and an empty search admits every name.
        const bool shown =
            FilterContinent::Admits(continent, row.city->nameIcon) &&
            PlayerSave::GetInt(CityLevelToggleKey(row.city->level)) == 0 &&
            (cityNameSearch.empty() || engine::ContainsIgnoringCase(row.item->nameCity, cityNameSearch));
        row.item->Owner().SetActive(shown);
        showsAny = showsAny || shown;
    }
    noteNoMatch->Show(!showsAny);
}

void CityPassengers::OpenTerminal() {
    // The panel must be shown first, because UpdateTerminal returns early while it is hidden.
    ShowTerminal(true);
    UpdateTerminal();
}

void CityPassengers::CloseTerminal() const {
    ShowTerminal(false);
}

void CityPassengers::ShowTerminal(bool shown) const {
    panelTerminal->Show(shown);
    panelWaiting->Show(!shown);
    tabTransfer->selected = shown;
    tabWaiting->selected = !shown;
    SoundManager::PlayClick();
}

void CityPassengers::UpdateTerminal() {
    if (!panelTerminal->IsShown()) return;
    std::vector<int> counts(Hub().cities.size());
    for (const Passanger& passenger : CityPanel::Shown().saved.terminal) {
        if (passenger.IsPresent()) CountDestination(passenger, counts);
    }
    ShowCounts(uIPassangerTerminalCountItems, counts);
    // The rows were just sorted with the largest count first, so a zero in the first row means
    // that all are zero. This needs at least one row, which CityPassengersCreate provides when
    // there are cities.
    noteNoTransfers->Show(uIPassangerTerminalCountItems.front().count == 0);
}

}  // namespace airline
