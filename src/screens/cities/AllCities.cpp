/*
 * Keeps a row for each city and sorts, filters and refreshes these rows. OpenPanelCities starts
 * _Open, which creates missing rows over several frames, then sorts, fills and filters them and
 * counts the terminals before it reveals the list. While the panel is shown, Update refills the
 * rows at intervals and starts _Terminal, which raises isThreadRuning and waits until a storm pass
 * has run UpdTerminal. The order of citiesItems becomes the order on screen in Refill.
 */
#include "screens/cities/AllCities.h"

#include "app/text/LocalizationManager.h"
#include "company/storms/HuricaneController.h"
#include "engine/io/Text.h"
#include "engine/scene/Time.h"
#include "screens/filters/CitySearch.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr int kRowsPerFrame = 20;
constexpr float kRefreshSeconds = 5;

}  // namespace

void AllCities::Start() {
    HuricaneController::instance->passStarted.Connect(*this, [this] {
        if (isThreadRuning) UpdTerminal();
    });
}

void AllCities::OpenPanelCities() {
    panelCities->Show();
    loadingCities->Show();
    rectMain->opacity = 0;
    // Ends an opening that is still under way, so two runs never work on citiesItems in turns.
    // Rows already made stay, and the new run goes on from there.
    opening_.Stop();
    opening_ = StartRoutine(_Open());
}

engine::Routine AllCities::_Open() {
    // Rows are made in the world's order and only sorted once they are all there, so the missing ones are the
    // last.
    for (int created = 1; citiesItems.size() < Hub().cities.size(); ++created) {
        City& city = *Hub().cities[citiesItems.size()];
        citiesItems.emplace_back(CityItemUI::Create(parentCitiesUIItem->Owner()))
            ->Set(city, currentCity.Get());
        // created counts the rows of this run only. With 50 to make, the routine pauses after 20
        // and after 40, and makes the last 10 in the third frame.
        if (created % kRowsPerFrame == 0) co_await engine::NextFrame();
    }
    // The frame that first draws the panel has enough to do.
    co_await engine::NextFrame();
    SortByName();
    Refill();
    UpdateLevelCities(citiesLevelFilter->actives);
    UpdTerminal();
    ShowTerminals();

    co_await engine::NextFrame();
    loadingCities->Hide();
    if (!isStartOpen) rectMain->opacity = 1;
}

void AllCities::SortByName() {
    std::vector<std::string> names;
    // The names are looked up by city id below, so each id has to equal the city's index in
    // Hub().cities; at() throws for an id beyond the end.
    for (const auto& city : Hub().cities) names.push_back(city->cityNameLang());
    const std::string_view language = LocalizationManager::LanguageTag();
    std::stable_sort(citiesItems.begin(), citiesItems.end(), [&](const auto& one, const auto& other) {
        return engine::CompareNames(names.at(one->city->id), names.at(other->city->id), language) < 0;
    });
}

void AllCities::Refill() {
    int place = 0;
    for (const auto& row : citiesItems) {
        row->Owner().SetSiblingIndex(place++);
        row->Set(*row->city, currentCity.Get());
    }
    timerUpdate = 0;
}

void AllCities::Update() {
    if (!panelCities->IsShown()) return;
    timerUpdate += engine::Time::Delta();
    if (timerUpdate <= kRefreshSeconds) return;
    Refill();
    StartRoutine(_Terminal());
}

engine::Routine AllCities::_Terminal() {
    isThreadRuning = true;
    while (isThreadRuning) co_await engine::NextFrame();
    ShowTerminals();
}

void AllCities::UpdTerminal() {
    engine::Guarded([this] {
        for (const auto& row : citiesItems) row->UpdateTerminal();
    });
    // Cleared only after the counting, because _Terminal waits for this before it lets the rows
    // show the results.
    isThreadRuning = false;
}

void AllCities::ShowTerminals() const {
    for (const auto& row : citiesItems) row->UpdateUITerminal();
}

void AllCities::FilterCitiesInfo(int value, bool /*search*/) {
    citiescCntinentFilter = value;
    UpdateLevelCities(citiesLevelFilter->actives);
}

void AllCities::SearchCitiesInfo(std::string value, bool filter) {
    citiesNameSearch = std::move(value);
    if (filter) UpdateLevelCities(citiesLevelFilter->actives);
}

void AllCities::UpdateLevelCities(const FiltersAirplaneLevelUI::Actives& objs) const {
    // A row has to pass all three filters to show. If none does, or there are no rows at all, the
    // note appears.
    bool showsAny = false;
    for (const auto& row : citiesItems) {
        const City& city = *row->city;
        const bool shown = FiltersAirplaneLevelUI::Shows(objs, city.level) &&
                           FilterContinent::Admits(citiescCntinentFilter, city.nameIcon) &&
                           MatchesSearch(city, citiesNameSearch);
        row->Owner().SetActive(shown);
        showsAny = showsAny || shown;
    }
    noteNoMatch->Show(!showsAny);
}

}  // namespace airline
