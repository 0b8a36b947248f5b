/*
 * Keeps a list of the player's routes and a panel with the details of one, both brought up to date
 * every three seconds while shown. Opening the list runs _Open, which drops the rows of lost
 * routes, adds the missing ones over several frames, then starts _Refresh and applies the search.
 * Handles to routes can lapse between frames, so rows are dropped through CanBeListed before their
 * roads are read. OpenInfo fills the details and starts _RefreshInfo, which runs beside the list's
 * own routine.
 */
#include "screens/routes/MyRoutes.h"

#include <unordered_set>

#include "app/sound/SoundManager.h"
#include "engine/math/Checked.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/common/ListPage.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/routes/RouteSearch.h"
#include "sim/GameController.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr int kRowsPerFrame = 20;
constexpr double kRefreshSeconds = 3;

/// Whether the route, both of its cities and some of its airplanes are still there.
bool CanBeListed(const engine::Handle<LineRoad>& road) {
    if (!road || road->Owner().IsDoomed()) return false;
    const LineRoadSave& saved = road->saved;
    // One living airplane is enough, so ids 4 and 7 pass when only 7 is known. A route with no ids
    // fails, as any_of is false for an empty range.
    return Hub().GetCityById(saved.startCity) && Hub().GetCityById(saved.endCity) &&
           std::any_of(saved.airplanes.begin(), saved.airplanes.end(),
                       [](int id) { return Hub().IsHasIdAirplane(id); });
}

}  // namespace

// The panel must be bound by now; its first parent and index are what Close restores after
// LayOver.
void MyRoutes::Awake() {
    instance = this;
    startParent_ = panel->Owner().Parent();
    startSibling = panel->Owner().SiblingIndex();
}

void MyRoutes::Start() {
    // Both instances have to be set before this runs; this component sets its own a step earlier,
    // in Awake.
    AirplanePanel::instance->airplaneLeftFleet.Connect(*this, [this] { UpdateInfo(); });
    MyAirplanes::instance->airplaneLeftRoute.Connect(*this, [this] {
        if (panelInfo->IsShown() && CanBeListed(roadMoreInfo)) OpenInfo(*roadMoreInfo);
    });
}

void MyRoutes::Open() {
    panel->Show();
    // An opening still under way would go on adding rows from its own list of missing routes, and
    // some would appear twice.
    opening_.Stop();
    opening_ = StartRoutine(_Open());
}

void MyRoutes::Open(const std::string& code) {
    searchLast = code;
    searchPanel->field->SetText(code);
    Open();
}

void MyRoutes::BtnClose() const {
    panel->Hide();
    Close();
}

void MyRoutes::LayOver(const ui::Element& other) const {
    panel->Owner().SetParent(*other.Owner().Parent());
    panel->Owner().SetSiblingIndex(other.Owner().SiblingIndex() + 1);
}

void MyRoutes::Close() const {
    if (IsLaidOver()) panel->Owner().SetParent(*startParent_);
    // Done even when the parent is unchanged, since laying the panel over a sibling alters only
    // the index.
    panel->Owner().SetSiblingIndex(startSibling);
}

engine::Routine MyRoutes::_Open() {
    loading->Show();
    rectMain->opacity = 0;
    sliderRoute->SetValue(currentAlphaRoute());
    co_await engine::NextFrame();
    DropRowsOfFormerRoutes();
    co_await engine::NextFrame();

    int created = 0;
    for (const auto& road : RoadsWithoutRow()) {
        // The list of routes was taken before the waits, so each is checked again when its turn
        // comes. With 45 new routes the loop pauses after the 20th and the 40th.
        if (!CanBeListed(road)) continue;
        listItems.emplace_back(RouteItemUI::Create(parent->Owner()))->Set(*road, searchLast);
        if (++created % kRowsPerFrame == 0) co_await engine::NextFrame();
    }

    refresh_.Stop();
    refresh_ = StartRoutine(_Refresh());
    UpdateSearch(searchLast, true);
    loading->Hide();
    rectMain->opacity = 1;
}

std::vector<engine::Handle<LineRoad>> MyRoutes::RoadsWithoutRow() const {
    std::unordered_set<const LineRoad*> listed;
    for (const auto& row : listItems) listed.insert(row->road.Get());
    std::vector<engine::Handle<LineRoad>> missing;
    for (const auto& road : Hub().roads) {
        // insert reports false for a route that has a row and for one met twice, so neither gets a
        // second row.
        if (listed.insert(road.Get()).second) missing.push_back(road);
    }
    return missing;
}

void MyRoutes::DropRowsOfFormerRoutes() {
    DestroyRows(listItems, [](const RouteItemUI& row) { return !CanBeListed(row.road); });
}

engine::Routine MyRoutes::_Refresh() {
    while (panel->IsShown()) {
        // Set needs the road of each row, so the rows that have lost theirs go first.
        DropRowsOfFormerRoutes();
        for (const auto& row : listItems) row->Set(*row->road, searchLast);
        co_await engine::Seconds(kRefreshSeconds);
    }
}

void MyRoutes::UpdateSearch(std::string value, bool isFilter) {
    searchLast = std::move(value);
    // FilterAirplaneLevel passes false because it has just set objs itself.
    if (isFilter) objs = filterAirplaneLevelUI->actives;
    // This pass takes no account of the continent, so no tab may claim that it does.
    filterContinent->Mark(airline::FilterContinent::kAll);
    ShowRows([this](const RouteItemUI& row) { return PassesSearch(row); });
}

bool MyRoutes::PassesSearch(const RouteItemUI& row) const {
    const bool matches = searchLast.empty() || route_search::Matches(row.road->startCity(), searchLast) ||
                         route_search::Matches(row.road->endCity(), searchLast);
    // The highest class on the route decides.
    for (int level = engine::Count(objs) - 1; level >= 0; --level) {
        // With objs {true, true, false}, a route flown by classes 0 and 2 is hidden: class 2 is
        // met first and its false settles it.
        if (row.HasAirplaneLevel(level)) return matches && objs[level];
    }
    // No airplane is of a class that objs covers: without a search the row stays as it is,
    // otherwise the match decides.
    return searchLast.empty() ? row.Owner().IsActive() : matches;
}

void MyRoutes::FilterContinent(int value, bool /*search*/) {
    currentContinentFilter = value;
    // One matching end is enough, and the classes in objs are not consulted.
    ShowRows([this, value](const RouteItemUI& row) {
        return route_search::MatchesOn(value, row.road->startCity(), searchLast) ||
               route_search::MatchesOn(value, row.road->endCity(), searchLast);
    });
}

void MyRoutes::FilterAirplaneLevel(const FiltersAirplaneLevelUI::Actives& actives, bool seacrh) {
    objs = actives;
    if (seacrh) UpdateSearch(searchLast, false);
}

void MyRoutes::ShowRows(const std::function<bool(const RouteItemUI&)>& passes) {
    DropRowsOfFormerRoutes();
    bool showsAny = false;
    for (const auto& row : listItems) {
        row->Owner().SetActive(passes(*row));
        showsAny = showsAny || row->Owner().IsActive();
    }
    noteNoRoutes->Show(listItems.empty());
    noteNoMatch->Show(!listItems.empty() && !showsAny);
}

void MyRoutes::OpenInfo(LineRoad& road) {
    panelInfo->Show();
    roadMoreInfo = road;
    cities.Set(road.startCity(), road.endCity());

    DestroyRows(listItemsInfo);
    for (const AirplanePtr& airplane : road.Airplanes()) {
        listItemsInfo.emplace_back(RoadAirplaneItemUI::Create(parentInfo->Owner()))->Set(airplane);
    }
    refreshInfo_.Stop();
    refreshInfo_ = StartRoutine(_RefreshInfo());
}

engine::Routine MyRoutes::_RefreshInfo() {
    while (panelInfo->IsShown() && roadMoreInfo) {
        ShowInfo();
        co_await engine::Seconds(kRefreshSeconds);
    }
}

// The names too, which the player may have asked for in another language meanwhile.
void MyRoutes::ShowInfo() {
    textNames->SetText(RouteNames(roadMoreInfo->startCity(), roadMoreInfo->endCity()));
    textProfit->SetText(ProfitLine(roadMoreInfo->GetProfit(false), roadMoreInfo->GetProfitInWeek()));
    const std::vector<AirplanePtr> flying = roadMoreInfo->Airplanes();
    // Rows are only taken away here; an airplane that joined gets its row when OpenInfo runs
    // again.
    DestroyRows(listItemsInfo, [&flying](const RoadAirplaneItemUI& row) {
        return std::find(flying.begin(), flying.end(), row.airplane) == flying.end();
    });
    for (const auto& row : listItemsInfo) row->Set(row->airplane);
}

void MyRoutes::CloseInfo() {
    panelInfo->Hide();
    Open();
    SoundManager::PlayClick();
}

void MyRoutes::UpdateInfo() {
    DropRowsOfFormerRoutes();
    noteNoRoutes->Show(listItems.empty());
    if (!panelInfo->IsShown()) return;
    if (CanBeListed(roadMoreInfo)) return ShowInfo();
    // CloseInfo opens the list again, so it is not called while the list is hidden.
    if (panel->IsShown()) CloseInfo();
}

void MyRoutes::SliderRoute(const ui::Slider& slider) {
    RaycastCamera::instance->SetRouteAlpha(slider.Value());
}

float MyRoutes::currentAlphaRoute() {
    return RaycastCamera::instance->currentAlphaRoute;
}

}  // namespace airline
