/*
 * Keeps an airport city going from frame to frame: Update counts down game hours for traffic,
 * storm recovery, support and parked airplanes, and sends airplanes off whenever the departure
 * timer runs out. It also collects what unloading and route removal have left in flags and queues,
 * and passes the results to the Presenter. The remaining methods answer lookups. Transit paths are
 * found through an index that has to match saved.listMatrixRoutes, and parking keeps the airplane
 * list and the saved list of ids in step.
 */
#include "sim/city/City.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "company/problems/MyProblems.h"
#include "engine/math/Checked.h"
#include "engine/scene/Time.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr int kTerminalSeatsPerLevel = 500;
constexpr float kHighlightSeconds = 0.1f;
constexpr float kTerminalNoticeSeconds = 20;
/// The regeneration weight takes a step back towards its ceiling whenever this much recovery has gathered.
constexpr float kRecoveryPerStep = 10;
constexpr float kLowestRegeneration = 0.1f;

// With the language setting at 0 the name comes from a word key such as "c_12", for kind 'c' and
// id 12; with any other setting the raw name is shown.
std::string PlaceName(const std::string& raw, char kind, int id) {
    if (PlayerSave::GetInt(setting::kCityLanguage) != 0) return raw;
    return LocalizationManager::GetWord(fmt::format("{}_{}", kind, id));
}

}  // namespace

void City::Start() {
    rndBrell = Xorshift::Seeded();
    maxDefaultTerminal = (level + 1) * kTerminalSeatsPerLevel;
    // The costs are scaled in place, so running this twice on one city would apply the index
    // twice.
    for (int& cost : improveCostInvestment) {
        cost = engine::Truncate(Hub().indexCostInvestment * static_cast<float>(cost));
    }
}

void City::Update() {
    const float hours = TimeController::instance->deltaTime;
    timerRestoreTraffic += hours * Hub().speedRestoreTraffic;
    if (timerRestoreTraffic > kRecoveryPerStep) {
        // Half of the gap is closed at each step: with a ceiling of 10, a weight of 4 goes to 7
        // and then to 8.5.
        ShiftRegeneration((passCountGenerateMax - passCountGenerate) * 0.5f);
        timerRestoreTraffic = 0;
    }
    if (!roadDelete.empty()) DeleteDroppedRoutes();
    if (IsRecovering()) Recover(hours);
    if (saved.support.isSupport && saved.support.timer > 0) saved.support.timer -= hours;
    if (updateUIFromThreadLanding) ReportUnloading();
    if (isShowPanel) {
        timerWarningTerminal += engine::Time::Delta();
        isShowPanel = timerWarningTerminal <= kTerminalNoticeSeconds;
    }
    for (const AirplanePtr& airplane : airplanes) airplane->tempValues.timerToStartFlight -= hours;
    if (isCanDeparture) {
        saved.tempTimerToNextDeparture -= hours;
        if (saved.tempTimerToNextDeparture < 0) {
            // The timer starts afresh instead of carrying the overshoot over, so even a very long
            // frame lets at most one airplane go.
            saved.tempTimerToNextDeparture = saved.departureTime;
            DepartureAirplane();
        }
    }
    timerShow -= engine::Time::UnscaledDelta();
    if (timerShow < 0) isShow = false;
}

// The floor is applied last, so it wins even over a ceiling that is lower than 0.1.
void City::ShiftRegeneration(float change) {
    passCountGenerate =
        std::max(std::min(passCountGenerate + change, passCountGenerateMax), kLowestRegeneration);
}

void City::DeleteDroppedRoutes() {
    // The queue is emptied before the first deletion, so a route queued meanwhile waits for the
    // next frame and does not disturb this loop.
    for (const auto& road : std::exchange(roadDelete, {})) {
        if (road) road->Delete();
    }
    Presenter::Current().RouteDeleted();
}

void City::Recover(float hours) {
    saved.timerRestoreAfterHuricane -= hours * (saved.isDonation ? Hub().donationSpeedRecovery : 1);
    if (IsRecovering()) return;
    // The last step usually goes past 0, so the hours are set back to 0 along with everything else
    // that described the damage.
    saved.maxPower = 0;
    saved.isDonation = false;
    saved.timerRestoreAfterHuricane = 0;
    saved.timerRestoreAfterHuricaneDefault = 0;
}

void City::ReportUnloading() {
    updateUIFromThreadLanding = false;
    Presenter& screen = Presenter::Current();
    // The slot holds one airplane, so if several were unloaded since the last frame, the panel is
    // refreshed for the last of them.
    if (airplaneThreadLandingUI) screen.RefreshAirplanePanel(std::exchange(airplaneThreadLandingUI, nullptr));
    if (isFullT) {
        MyProblems::instance->AddProblem(problem_kind::kFullTerminal, id, 0, 0.0f, -1);
        screen.FullTerminal(*this);
    } else {
        screen.RemovePanelFullTerminal(*this);
    }
}

std::string City::cityNameLang() const {
    return PlaceName(cityName, 'c', id);
}

std::string City::airportNameLang() const {
    return PlaceName(airportName, 'a', id);
}

const Country& City::GetCountry() const {
    const auto& countries = Hub().countries;
    return countries.at(IndexWhere(countries, [this](const Country& one) { return one.code == country; }));
}

int City::maxPassangersWithIndex() const {
    return engine::Truncate(Hub().indexMaxPassangers * static_cast<float>(maxPassangers));
}

// The share of the recovery still to come: 30 hours left of 120 give 0.25. A city that was not hit
// has a whole of 0, which must not be divided by.
float City::fillRestoreHuricane() const {
    const float whole = saved.timerRestoreAfterHuricaneDefault;
    return whole > 0 ? saved.timerRestoreAfterHuricane / whole : 0;
}

void City::Show(bool value) {
    isShow = value;
    timerShow = kHighlightSeconds;
}

// The height is taken from `a` alone, so the order of the arguments matters.
engine::Vec3 City::FindPoint(engine::Vec3 a, engine::Vec3 b) {
    return {(a.x + b.x) / 2, a.y, (a.z + b.z) / 2};
}

int City::GetStatPassangerTrafficCommon() const {
    return SumOf(saved.passangerTrafficCommon, &PassangerTraffic::count);
}

int City::GetStatPassangerTrafficYour() const {
    return SumOf(saved.passangerTrafficYour, &PassangerTraffic::count);
}

void City::CountToday(std::vector<PassangerTraffic>& traffic, int passengers) {
    engine::AddTo(GetDayPassangerTraffic(TimeController::instance->dayOfWeek, traffic).count, passengers);
}

const CityPath* City::GetRoute(int end) const {
    const MartixRoute* route = IsHasRoute(id, end);
    return route ? &route->pathToCity : nullptr;
}

// The index knows only routes that start here and end within its range; any other pair is searched
// for entry by entry. The pointer goes into the list, so it must not be kept across StoreRoute or
// AllRouteDelete.
const MartixRoute* City::IsHasRoute(int start, int end) const {
    const auto& routes = saved.listMatrixRoutes;
    const auto isWanted = [=](const MartixRoute& route) {
        return route.startId == start && route.endId == end;
    };
    const bool isIndexed = start == id && end >= 0 && end < engine::Count(routeIndex_);
    const int place = isIndexed ? routeIndex_[end] : IndexWhere(routes, isWanted);
    return place < 0 ? nullptr : &routes.at(place);
}

void City::StoreRoute(int end, CityPath path) {
    auto& routes = saved.listMatrixRoutes;
    // IndexRoutes must have run first, because an `end` outside the index throws here. The
    // reference stays valid through the push_back below, which grows the other list.
    int& place = routeIndex_.at(end);
    if (place < 0) {
        place = engine::Count(routes);
        routes.push_back({id, end});
    }
    routes.at(place).pathToCity = std::move(path);
}

void City::AllRouteDelete(int start, int end) {
    if (!IsHasRoute(start, end)) return;
    std::erase_if(saved.listMatrixRoutes,
                  [=](const MartixRoute& route) { return route.startId == start && route.endId == end; });
    // Erasing moves the later entries forward, so their stored places would point at the wrong
    // routes.
    IndexRoutes();
}

void City::IndexRoutes() {
    routeIndex_.assign(Hub().cities.size(), -1);
    // Backwards, so that the first of two like entries wins.
    for (int place = engine::Count(saved.listMatrixRoutes) - 1; place >= 0; --place) {
        const MartixRoute& route = saved.listMatrixRoutes[place];
        if (route.startId == id && route.endId >= 0 && route.endId < engine::Count(routeIndex_)) {
            routeIndex_[route.endId] = place;
        }
    }
}

bool City::IsParked(int airplaneId) const {
    return Contains(saved.airplanes, airplaneId);
}

void City::Park(const AirplanePtr& airplane) {
    AppendOnce(airplanes, airplane);
    AppendOnce(saved.airplanes, airplane->id);
}

// The airplane leaves both lists, but the answer depends on the saved ids alone.
bool City::Unpark(int airplaneId) {
    std::erase_if(airplanes, [airplaneId](const AirplanePtr& parked) { return parked->id == airplaneId; });
    return std::erase(saved.airplanes, airplaneId) > 0;
}

}  // namespace airline
