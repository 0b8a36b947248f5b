/*
 * Fills in the rows of the route list and of a route's airplanes, and joins the profit and name
 * texts that both panels show. The periodic refresh calls Set on the same row again and again, so
 * it writes every part anew. The buttons lead on to the details of the route or to the airplane's
 * panel.
 */
#include "screens/routes/RouteRows.h"

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/NumberFormat.h"
#include "screens/common/Figures.h"
#include "screens/game/GameUI.h"
#include "screens/routes/GraphPopup.h"
#include "screens/routes/MyRoutes.h"
#include "screens/routes/RouteSearch.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {

std::string ProfitLine(Money total, Money week, std::optional<Money> weekAfterLeasing) {
    const std::string perWeek = LocalizationManager::GetWord(text::kPerWeek);
    std::string line =
        fmt::format("<sprite name=profit> {} {}, {} {}", LocalizationManager::GetWord(text::kInTotal),
                    ProfitText(total), perWeek, ProfitText(week));
    // The callers give this figure only where something is leased; without it the line ends after
    // the weekly profit.
    if (weekAfterLeasing) {
        line += fmt::format(", {} {} {}", perWeek, LocalizationManager::GetWord(text::kAfterLeasing),
                            ProfitText(*weekAfterLeasing));
    }
    return line;
}

std::string RouteNames(const City& first, const City& second) {
    return first.cityNameLang() + " " + LocalizationManager::GetWord(text::kRouteSeparator) + " " +
           second.cityNameLang();
}

void RouteItemUI::Set(LineRoad& route, std::string_view search) {
    road = route;
    btnChartPopup->road = route;

    City* first = &route.startCity();
    City* second = &route.endCity();
    // The city that the search names comes first. Only the local pointers are swapped, so the
    // route keeps its own start and end.
    if (!search.empty() && !route_search::Names(*first, search)) std::swap(first, second);
    cities.Set(*first, *second);
    textNames->SetText(RouteNames(*first, *second));
    // Either city may hold the support, so both are asked, and the swap above makes no difference.
    supportRoute->Show(first->saved.support.IsRunningWith(second->id) ||
                       second->saved.support.IsRunningWith(first->id));

    classes_.clear();
    // Repeats are kept, so the size is also the number of airplanes: classes 1, 1 and 2 count as
    // 3.
    for (const AirplanePtr& airplane : route.Airplanes()) classes_.push_back(airplane->obj->classFlight);
    textAirplanes->SetText(
        fmt::format("{}: {}", LocalizationManager::GetWord(text::kAirplanes), classes_.size()));

    // Read before GetProfit(true), so that the arrows compare with the earlier figure whatever
    // that call changes. An unchanged profit counts as up.
    const Money before = route.saved.lastProfit;
    const Money total = route.GetProfit(true);
    textStat->SetText(ProfitLine(
        total, route.GetProfitInWeek(),
        route.isLeasingAnyAirplanes() ? std::optional(route.GetProfitInWeekWithLeasing()) : std::nullopt));
    arrowUp->Show(total >= before);
    arrowDown->Show(total < before);
}

bool RouteItemUI::HasAirplaneLevel(int level) const {
    return std::find(classes_.begin(), classes_.end(), level) != classes_.end();
}

void RouteItemUI::BtnOpen() const {
    if (!road) return;
    SoundManager::PlayClick();
    MyRoutes::instance->OpenInfo(*road);
    // This does not hide the list; it only puts it back in its place if it lay over another panel.
    MyRoutes::instance->Close();
    GameUI::instance->ClosePanelCity();
}

void RoadAirplaneItemUI::Set(AirplanePtr shown) {
    airplane = std::move(shown);
    picture->sprite = engine::Sprite::File(airplane->obj->sprite);
    textName->SetText(airplane->obj->nameAirplane);
    textPassangers->SetText(
        fmt::format("<sprite name=passanger> {}%", Format(airplane->AverageLoad(), "F0")));
    const Money week = airplane->tempValues.GetStat_Profit();
    // A week of 300 with a cost of 120 gives 180 after leasing.
    textProfit->SetText(
        ProfitLine(airplane->tempValues.allFlyProfit, week,
                   airplane->isLeasing ? std::optional(week - airplane->cost) : std::nullopt));
    iconNeedRepaire->Show(airplane->repair.IsDueSoon());
}

void RoadAirplaneItemUI::BtnOpen() const {
    SoundManager::PlayClick();
    GameUI::instance->OpenPanelAirplane(airplane, false);
}

}  // namespace airline
