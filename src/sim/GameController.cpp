/*
 * Answers lookups over the cities, routes and airplanes, holds the player's money and works out
 * the company's level. The lookups go through a few small search templates and give null or an
 * empty list when nothing matches, so callers have to check; PrefabAirplane throws instead. The
 * level starts from traffic and assets measured against thresholds, and myLevel then delays a
 * change until it has stood for some hours. Awake ends the work of the previous game before it
 * loads the save.
 */
#include "sim/GameController.h"

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "company/books/MyCompany.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/Lists.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/GeneratePassangersThread.h"
#include "sim/save/Records.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

/// Game hours for which an announced level stands before it may fall or rise.
constexpr float kHoursBeforeFall = 140;
constexpr float kHoursBeforeRise = 20;

// Returns the first match in list order and skips handles that are empty, so the test can use its
// argument without a check.
template <class T, class Test>
T* FirstOf(const std::vector<engine::Handle<T>>& handles, Test test) {
    for (const auto& handle : handles) {
        if (handle && test(*handle)) return handle.Get();
    }
    return nullptr;
}

// The result points into the given list, so it holds only as long as that list is not changed.
template <class T>
const T* FirstWith(const std::vector<T>& rows, int T::*field, int value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

template <class Test>
std::vector<AirplanePtr> Select(const std::vector<AirplanePtr>& fleet, Test test) {
    std::vector<AirplanePtr> selected;
    for (const AirplanePtr& airplane : fleet) {
        if (test(*airplane)) selected.push_back(airplane);
    }
    return selected;
}

/// The index of the first threshold that `value` has not reached.
int LevelOf(std::int64_t value, const std::vector<std::int64_t>& thresholds) {
    // Takes the thresholds to be in rising order. With 100 and 500, a value of 99 gives 0, 100
    // gives 1, and 500 or more gives 2, which is one past the last index.
    const auto above = std::ranges::find_if(thresholds, [value](std::int64_t end) { return value < end; });
    return static_cast<int>(above - thresholds.begin());
}

}  // namespace

void GameController::Awake() {
    instance = this;
    // The game before this one may have been left in the middle of a pass, or of its load.
    ThreadPath::DestroyThread();
    GeneratePassangersThread::JoinThread();
    TakeDamageNote();
    PlayerSave::TryLoad();
    LocalizationManager::Load();
}

// A city's id is its position in the list. An id outside the list gives null, and so does an empty
// handle at that position.
City* GameController::GetCityById(int id) const {
    return id >= 0 && id < engine::Count(cities) ? cities[static_cast<std::size_t>(id)].Get() : nullptr;
}

City* GameController::FindCity(std::string_view airportCode) const {
    return FirstOf(cities, [&](const City& city) { return city.airportCode == airportCode; });
}

LineRoad* GameController::GetRoadById(int id) const {
    return FirstOf(roads, [id](const LineRoad& road) { return road.id() == id; });
}

// A roadID of 0 means that the airplane has no route, so no search is made.
LineRoad* GameController::RouteOf(const Airplane& airplane) const {
    return airplane.roadID == 0 ? nullptr : GetRoadById(airplane.roadID);
}

// Matches one direction only: a route from A to B is not found when asked for B to A. RoadBetween
// tries both.
LineRoad* GameController::GetSameRoad(const City& start, const City& end) const {
    return FirstOf(roads, [&](const LineRoad& road) {
        return road.saved.startCity == start.id && road.saved.endCity == end.id;
    });
}

LineRoad* GameController::RoadBetween(const City& one, const City& other) const {
    LineRoad* forward = GetSameRoad(one, other);
    return forward ? forward : GetSameRoad(other, one);
}

AirplanePtr GameController::GetAirplaneById(int id) const {
    const auto found = std::ranges::find(myAirplanes, id, &Airplane::id);
    return found == myAirplanes.end() ? nullptr : *found;
}

// Throws where the other lookups return null, since it returns a reference and has no way to say
// "none". The message names both the airplane type and the model.
const engine::Template& GameController::PrefabAirplane(const AirplanePlorvant& type) const {
    const auto found = prefabAirplanes.find(type.prefab);
    if (found == prefabAirplanes.end()) {
        throw std::out_of_range(fmt::format("{} flies the model \"{}\", of which there is no template",
                                            type.nameAirplane, type.prefab));
    }
    return found->second;
}

ObjectInScene::Airplane* GameController::GetAirplaneInRouteById(int id) const {
    return FirstOf(airplanesInRoute, [id](const ObjectInScene::Airplane& flying) { return flying.id == id; });
}

const AirplanePlorvant* GameController::GetAirplaneObj(int id) const {
    return FirstWith(airplanes, &AirplanePlorvant::id, id);
}

const Tuning::LostBaggage* GameController::GetLostBaggage(int levelCity) const {
    return FirstWith(levelLostBaggage, &LostBaggage::levelCity, levelCity);
}

const Tuning::ClassTicket* GameController::GetAverageClassForTicket(int classAirplane) const {
    return FirstWith(averageFlightTicket, &ClassTicket::classAirplane, classAirplane);
}

std::vector<AirplanePtr> GameController::GetAirplanesOwn() const {
    return Select(myAirplanes, [](const Airplane& airplane) { return !airplane.isLeasing; });
}

std::vector<AirplanePtr> GameController::GetAirplanesLeasing() const {
    return Select(myAirplanes, [](const Airplane& airplane) { return airplane.isLeasing; });
}

// The maker's name alone is not enough: isManufacture must be set on the airplane as well.
std::vector<AirplanePtr> GameController::GetAirplanesManufacterd(std::string_view maker) const {
    return Select(myAirplanes, [maker](const Airplane& airplane) {
        return airplane.isManufacture && airplane.obj->nameManufacture == maker;
    });
}

// Lists each city once, in the order in which the routes first reach it: routes A to B and B to C
// give A, B, C. The marks are indexed by city id, which works because ids are positions in the
// list of cities.
std::vector<City*> GameController::GetAllUniqCityWithRoad() const {
    std::vector<City*> served;
    std::vector<bool> isListed(cities.size());
    for (const auto& road : roads) {
        for (City* city : {&road->startCity(), &road->endCity()}) {
            if (!isListed.at(city->id)) served.push_back(city);
            isListed.at(city->id) = true;
        }
    }
    return served;
}

int GameController::GetAllPassangerTraffic() const {
    return SumOf(cities, &City::GetStatPassangerTrafficYour);
}

// Earn and Spend change the balance and nothing else. Whoever calls them also books the amount in
// MyCompany's values for the day, as the daily tick does, or the reports will not show it.
void GameController::Earn(Money amount) {
    engine::AddTo(myMoney, amount);
}

void GameController::Spend(Money amount) {
    engine::SubtractFrom(myMoney, amount);
}

int GameController::myLevel() const {
    // Any value but -1 is taken as the level outright and bypasses both the thresholds and the
    // wait.
    if (_myLevel != -1) return _myLevel;
    const int level = GetLevelCompany();
    const int announced = PlayerSave::GetInt(Utils::GameKey("_company_lvl_last"));
    // A stored level that the thresholds do not know was never shown, so nothing holds the new one back.
    if (announced < 0 || announced >= engine::Count(_levelTraffic())) return level;
    // A rise waits 20 hours and a fall 140. If 3 was announced and the figures now give 4, the
    // result stays 3 while the timer is below 20 and then becomes 4. If they give 2, it stays 3
    // until the timer reaches 140.
    const float wait = level < announced ? kHoursBeforeFall : kHoursBeforeRise;
    return TimeController::instance->timerUpdateLevel < wait ? announced : level;
}

// Traffic beyond the last threshold would give an index one past the end, so the result is held at
// the last: with five thresholds the highest level is 4.
int GameController::GetLevelCompany_Traffic() const {
    return std::min(LevelOf(GetAllPassangerTraffic(), _levelTraffic()), engine::Count(_levelTraffic()) - 1);
}

// Has no such cap, so assets beyond the last threshold give the number of thresholds.
int GameController::GetLevelCompany_Assets() const {
    return LevelOf(MyCompany::instance->GetAllAssets(), _levelAssets());
}

// Changes nothing and only logs, for each type of class 0, the flight cost at both ends of its
// range of years.
void GameController::BtnCalculateService() const {
    for (const AirplanePlorvant& type : airplanes) {
        if (type.classFlight != 0) continue;
        engine::log::Info("seats: {}, min price: {}, year min: {}, - max price: {}, year max: {}",
                          type.passangersSeat, type.CalculateCostFly(type.yearMin), type.yearMin,
                          type.CalculateCostFly(type.yearMax), type.yearMax);
    }
}

void GameController::AllPassangers() const {
    std::size_t count = 0;
    for (const auto& city : cities) count += city->saved.passangers.size();
    engine::log::Info("all passangers: {}", count);
}

// Each airplane stores its own service cost, so a change in how its type calculates it reaches
// existing airplanes only through this pass. It covers those in the shop as well as the player's.
void GameController::RecalulateCostService() const {
    // Loops over pointers to the two lists, so that neither list is copied.
    for (const auto* list : {&myAirplanes, &shopAirplanes}) {
        for (const AirplanePtr& airplane : *list) {
            airplane->costService = airplane->obj->CalculateServiceCost(airplane->year);
        }
    }
}

}  // namespace airline
