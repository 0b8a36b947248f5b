#pragma once

#include "engine/scene/Object.h"
#include "sim/Xorshift.h"
#include "sim/city/CitySave.h"
#include "sim/city/Country.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class Huricane;
class LineRoad;
class SaveSnapshot;

/// An airport city: its waiting passengers, its transit terminal and the airplanes parked there. The main
/// thread, the departure thread and the passenger thread all work on it, each under the world lock.
class City : public engine::Component, public CityData {
public:
    using PassangerTraffic = airline::PassangerTraffic;
    using MartixRoute = airline::MartixRoute;

    explicit City(const CityData& data) : CityData(data) {}

    CitySave saved;
    /// Parked here.
    std::vector<AirplanePtr> airplanes;
    bool isCanDeparture = false;

    /// The landing fee for each passenger of a class-0 airplane, the take-off fee for each seat, and the fee
    /// for each flight.
    float costEnter = 0;
    float costExit = 0;
    float costService = 0;
    int maxDefaultTerminal = 0;
    Money moneyHotel = 0;

    /// Their ratio is the share of the pool that is refilled.
    float passCountGenerate = 0;
    float passCountGenerateMax = 0;
    float timerRestoreTraffic = 0;
    Xorshift rndBrell;

    /// Highlighted, for `timerShow` more real seconds.
    bool isShow = false;
    float timerShow = 0;
    /// A notice of the full terminal is up, and has been for this many seconds.
    bool isShowPanel = false;
    float timerWarningTerminal = 0;

    // Handed to the departure thread.
    AirplanePtr airplaneThreadDeparture;
    int destinationIDThread = 0;
    std::vector<AirplanePtr> airplaneThreadLanding;
    // Handed back by it.
    bool updateUIFromThreadLanding = false;
    AirplanePtr airplaneThreadLandingUI;
    bool isFullT = false;
    /// Routes that have lost their last airplane.
    std::vector<engine::Handle<LineRoad>> roadDelete;

    std::string cityNameLang() const;
    std::string airportNameLang() const;
    const Country& GetCountry() const;
    engine::Vec3 Position() const { return GetTransform().Position(); }
    int maxPassangersWithIndex() const;
    bool IsRecovering() const { return saved.timerRestoreAfterHuricane > 0; }
    float fillRestoreHuricane() const;
    void Show(bool value);
    static engine::Vec3 FindPoint(engine::Vec3 a, engine::Vec3 b);

    static PassangerTraffic& GetDayPassangerTraffic(int day, std::vector<PassangerTraffic>& list) {
        return SlotOfDay(list, day);
    }
    int GetStatPassangerTrafficCommon() const;
    int GetStatPassangerTrafficYour() const;

    // Transit paths. Null when there is none.
    const CityPath* GetRoute(int end) const;
    const MartixRoute* IsHasRoute(int start, int end) const;
    /// Adds the path from here to `end`, or replaces it.
    void StoreRoute(int end, CityPath path);
    void AllRouteDelete(int start, int end);
    /// To be called after `saved.listMatrixRoutes` has been changed directly.
    void IndexRoutes();

    // Loading, in this order.
    std::string SaveKey() const;
    engine::Routine StartFrame();
    engine::Routine StartRndGenerate();
    void StartFrame2();
    void StartFly() { isCanDeparture = true; }
    /// Has the snapshot write a copy of `saved` under this city's key.
    void Save(SaveSnapshot& snapshot, std::shared_ptr<CitySave> copy) const;

    // Passengers.
    void RndPassangerAsync();
    void CalcTimerPassangers(int delta);
    /// -1 stands for any city.
    int GetRandomCityID(const std::vector<GeneratePassangerFavoriteRoad>& favourites, float otherChance);
    /// Clears out those who have given up, and pays the hotel of those stranded in the terminal.
    void RemoveLess0Async();
    Passanger* GetFreeSeatInTerminal();
    Passanger& CreateSeatInTerminal() { return saved.terminal.emplace_back(); }

    // Departures.
    bool IsParked(int airplaneId) const;
    void Park(const AirplanePtr& airplane);
    /// Whether it was parked here.
    bool Unpark(int airplaneId);
    void DepartureAirplane();
    void ToSeatPassangers(int idCityDestination, const AirplanePtr& airplane);
    static void TicketCreate(Airplane& airplane, const LineRoad& route);
    void TakeOffAirplaneFromRoute(Airplane& airplane);

    // Landings.
    void AddToAirport(const AirplanePtr& airplane);
    /// `airplane` must not be a reference into the queue, which it leaves.
    void LandingPassangers(const AirplanePtr& airplane);

    // The calendar and the weather.
    void SetPassangerStat(int day, int lastDay);
    void CallbackEndHuricane(const Huricane* storm);

private:
    void Start() override;
    void Update() override;
    void AdoptRecord();
    void DeleteDroppedRoutes();
    void Recover(float hours);
    void ReportUnloading();

    static float TotalWeight(const std::vector<GeneratePassangerFavoriteRoad>& favourites);
    static void CountToday(std::vector<PassangerTraffic>& traffic, int passengers);
    void ShiftRegeneration(float change);
    void PayHotel(Money bill);
    int DrawDestination(float totalWeight);
    void SendTo(Passanger& passenger, int destinationId, int patience) const;
    int RefillLimit() const;
    Passanger* FreeSeatInTerminalFrom(std::size_t& index);

    void MendStrayAirplane(const AirplanePtr& airplane, LineRoad& route);
    bool MustHold(const Airplane& airplane, const LineRoad& route, const City& destination) const;
    void Release(const AirplanePtr& airplane, LineRoad& route, const City& origin);
    void ChargeParking(Airplane& airplane);

    std::vector<Passanger*> CandidatesFor(const City& destination);
    void ReadPriceRatio(const Airplane& airplane, int destinationId);
    bool AgreesToBoard(const Passanger& passenger, const City& destination);
    int Board(const std::vector<Passanger*>& candidates, Airplane& airplane, const City& destination);
    void WearFavourites(const std::vector<Passanger*>& candidates, const Airplane& airplane);

    void SettleFlight(Airplane& airplane);
    void SufferEmergency(Airplane& airplane);
    int LoseBaggage(const Airplane& airplane);
    void ScoreFlight(const Airplane& airplane, int lostBags);

    void RollWeather();

    /// The fare of the airplane that was seated last, as a multiple of the average.
    float tik_ = 0;
    /// For each destination, its place in `saved.listMatrixRoutes` or -1.
    std::vector<int> routeIndex_;
};

}  // namespace airline
