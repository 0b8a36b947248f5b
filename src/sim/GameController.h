#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/scene/Template.h"
#include "sim/Tuning.h"
#include "sim/city/Country.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;
class LineRoad;
class SaveSnapshot;
struct LineRoadSave;
struct MartixRoute;

namespace ObjectInScene {
class Airplane;
}

/// The hub of the game scene, through which everything reaches the world. It also loads and saves that world,
/// prices tickets and keeps the transit paths up to date. Used under the world lock.
class GameController : public engine::Component, public Tuning {
public:
    using Airplane = airline::Airplane;

    /// A change of route that was made while the paths were being rebuilt.
    struct Queue {
        int city1 = 0;
        int city2 = 0;
        bool isDelete = false;

        void Fields(auto& field) {
            field("city1", city1);
            field("city2", city2);
            field("isDelete", isDelete);
        }
    };

    struct FlightPrice {
        float perSeat = 0;
        float total = 0;
    };

    static inline engine::Handle<GameController> instance;

    explicit GameController(const Tuning& tuning) : Tuning(tuning) {}

    /// A city's id is its index.
    std::vector<engine::Handle<City>> cities;
    std::vector<Country> countries;
    /// The catalogue. It must not change once records point into it.
    std::vector<AirplanePlorvant> airplanes;
    std::vector<engine::Handle<LineRoad>> roads;
    std::vector<AirplanePtr> shopAirplanes;
    std::vector<AirplanePtr> myAirplanes;
    std::vector<engine::Handle<ObjectInScene::Airplane>> airplanesInRoute;

    /// Routes are made from `prefabRoad` under `parentRoad`, and flying airplanes from the templates that the
    /// scene makes for the catalogue's models, by `AirplanePlorvant::prefab`.
    engine::Template prefabRoad;
    engine::Handle<engine::Object> parentRoad;
    std::map<std::string, engine::Template, std::less<>> prefabAirplanes;

    /// The cities that a route touches.
    std::vector<engine::Handle<City>> cacheCitiesWithRoad;
    std::vector<Queue> queues;
    bool isLoadingWait = true;
    bool isRelaxingMode = false;

    engine::Routine WaitForLoad() const;

    // Look-ups give null when nothing matches.
    City* GetCityById(int id) const;
    /// The same, but it throws.
    City& CityAt(int id) const { return *cities.at(static_cast<std::size_t>(id)); }
    City* FindCity(std::string_view airportCode) const;
    LineRoad* GetRoadById(int id) const;
    /// The route that the airplane flies, or null where it flies none or its route is gone.
    LineRoad* RouteOf(const Airplane& airplane) const;
    /// Only the route that was drawn in this direction.
    LineRoad* GetSameRoad(const City& start, const City& end) const;
    LineRoad* RoadBetween(const City& one, const City& other) const;
    AirplanePtr GetAirplaneById(int id) const;
    /// The template that flies an airplane of this type. Throws when the scene made none for its model.
    const engine::Template& PrefabAirplane(const AirplanePlorvant& type) const;
    ObjectInScene::Airplane* GetAirplaneInRouteById(int id) const;
    const AirplanePlorvant* GetAirplaneObj(int id) const;
    bool IsHasIdAirplane(int id) const { return GetAirplaneById(id) != nullptr; }
    const LostBaggage* GetLostBaggage(int levelCity) const;
    const ClassTicket* GetAverageClassForTicket(int classAirplane) const;
    static const std::vector<AirplanePtr>* GetAllAirplanesInRouteById(int /*id*/) { return nullptr; }

    std::vector<AirplanePtr> GetAirplanesOwn() const;
    std::vector<AirplanePtr> GetAirplanesLeasing() const;
    /// Those that this maker is still building.
    std::vector<AirplanePtr> GetAirplanesManufacterd(std::string_view maker) const;
    std::vector<City*> GetAllUniqCityWithRoad() const;
    int GetAllPassangerTraffic() const;
    int GetAllPassangerTrafficWithoutCache() const { return GetAllPassangerTraffic(); }

    /// These throw, and change nothing, where the balance would overflow.
    void Earn(Money amount);
    void Spend(Money amount);

    /// The level as the player sees it: a change shows only some time after the last one.
    int myLevel() const;
    /// Fixes the level; -1 has it worked out again.
    void myLevel(int level) { _myLevel = level; }
    int GetLevelCompany() const { return std::min(GetLevelCompany_Traffic(), GetLevelCompany_Assets()); }
    int GetLevelCompany_Traffic() const;
    int GetLevelCompany_Assets() const;
    const std::vector<std::int64_t>& _levelAssets() const {
        return isRelaxingMode ? levelAssetsRelaxing : levelAssets;
    }
    const std::vector<std::int64_t>& _levelTraffic() const {
        return isRelaxingMode ? levelTrafficRelaxing : levelTraffic;
    }

    // Routes.
    /// Makes a route along `path` with a fresh id, and draws it. Follow it with PutOnRoad and RoadAdded.
    LineRoad& CreateRoad(const City& start, const City& end, std::span<const engine::Vec3> path);
    /// Assigns the airplane, parks it in one of the route's cities, prices its tickets and gives it its
    /// seats.
    static void PutOnRoad(const AirplanePtr& airplane, LineRoad& road, City& parkedIn);
    /// Has the transit paths rebuilt, now or after the pass that is running.
    void RoadAdded(const LineRoad& road);
    /// Rounded to one decimal.
    static float DistancePath(std::span<const SerializableVector3> path);
    /// Parks an airplane that is to leave its route but is neither in the air nor in a city.
    void AddToRoadFix(const AirplanePtr& airplane, bool isTakeOff) const;
    /// Parks it at the end of its route that is not its destination.
    void AddToRoadFix(const AirplanePtr& airplane) const;

    // Transit paths.
    void UpdateAllCitiesWithRoad();
    void DeleteRoad(const City& city, const City& city2, bool updateRoutes);
    void AddSaveAllConnections() const;
    engine::Routine GenerateMatrixRoute();
    static void UpdatePassangersPath(City& start);
    /// The stored path in the other direction.
    const MartixRoute* GetBackRoute(int startId, int endId) const { return FindRoute(endId, startId); }
    // -1 when it is not there.
    static int GetIndexCityRoads(const std::vector<engine::Handle<City>>& list, const City& city);
    static int GetIndex(int id, const std::vector<int>& list);
    static int GetIndex(const City& city, const std::vector<engine::Handle<City>>& list);
    static int GetIndex(int id, const std::vector<engine::Handle<City>>& list);

    // Prices.
    /// The tickets from the route's start city and from its end city.
    std::array<Airplane::Ticket, 2> GetPriceTicket(const LineRoad& route, const Airplane& airplane) const;
    static FlightPrice GetPrice(float time, Money costFly, int airSeats, float percent, float costService,
                                float costExit, float serviceAir);
    /// The share of seats that is expected to stay empty, and the mark-up, both in percent.
    static float GetPercent(const City& from, const City& to);
    static float GetPercentToAddAveragePrice(const City& from, const City& to);
    static std::int64_t GetMedian(std::vector<std::int64_t>& values);

    /// Everything but the cities, which are large enough to be handled apart (see SaveWorld).
    void Save(SaveSnapshot& snapshot) const;

    // Aids for tuning, which the game never calls.
    void BtnCalculateService() const;
    void AllPassangers() const;
    void RecalulateCostService() const;
    void ShowPrices(std::string_view code1, std::string_view code2, int airplaneId) const;
    void RecalulatePrice() const;
    void IncreasePrice(std::string_view startCode, std::string_view endCode, float percent) const;
    void ChangeAveragePriceOfTicket(const City& start, const City& end, float addPercent) const;

private:
    void Awake() override;
    void Start() override { StartRoutine(_Load()); }

    engine::Routine _Load();
    void BeginGame();
    engine::Routine LoadBlock(const char* labelKey, engine::Routine work, const char* logLine);
    engine::Routine LoadAirplanes(const char* labelKey, const char* key, std::vector<AirplanePtr>* list,
                                  const char* logLine);
    void RestoreCacheAndMoney();
    engine::Routine ForEachCityOnThread(engine::Routine (City::*step)(), const char* logLine);
    engine::Routine _DisplayLoadCity();
    engine::Routine RestoreRoads();
    void GroundStrayAirplanes() const;
    /// Grounds the airplane where its route is gone or does not list it.
    void KeepOnRoute(const AirplanePtr& airplane) const;
    engine::Routine FinishLoad();
    LineRoad& AddRoad(LineRoadSave record);

    engine::Routine _UpdateRoad();
    engine::Routine _DeleteRoad(int city1, int city2, bool updateRoutes);
    engine::Routine RunPass();
    engine::Routine BuildMatrix(std::vector<float>* matrix) const;
    void Connect(City& city, int otherId);
    void ClearConnections();
    const MartixRoute* FindRoute(int startId, int endId) const;

    int _myLevel = -1;
    /// The cache and the number of routes as of the last finished pass.
    std::vector<int> cacheCitiesWithRoadSave;
    int cacheCountRoads = -1;
    std::string textFinishCalculate;
    std::string loadingNameCity;
};

/// The running game's hub.
inline GameController& Hub() {
    return *GameController::instance;
}

}  // namespace airline
