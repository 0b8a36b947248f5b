#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/save/SerializableVector3.h"
#include "engine/io/OrderedMap.h"
#include "sim/Units.h"
#include "sim/fleet/AirplanePlorvant.h"
#include "sim/passengers/Passanger.h"

namespace airline {

/// One airplane: of the player's fleet, on offer in the market, or in a manufacturer's range.
struct Airplane {
    struct Repair {
        /// Game hours until the next repair is due. Past it, a landing can go wrong.
        float timerToRepair = 0;
        bool isBroken = false;
        /// The price of mending a broken airplane.
        Money priceRepair = 0;
        /// Game hours left of a running repair, and of the whole of it.
        float timerRepaire = 0;
        float timerRepaireMaxTime = 0;
        /// Months between regular repairs, and the price of one.
        float rangeRepaireDefault = 0;
        Money costRepaireDefault = 0;
        bool isRepairing = false;

        bool IsDueSoon() const { return timerToRepair < kHoursPerMonth; }

        void Fields(auto& field) {
            field("timerToRepair", timerToRepair);
            field("isBroken", isBroken);
            field("priceRepair", priceRepair);
            field("timerRepaire", timerRepaire);
            field("timerRepaireMaxTime", timerRepaireMaxTime);
            field("rangeRepaireDefault", rangeRepaireDefault);
            field("costRepaireDefault", costRepaireDefault);
            field("isRepairing", isRepairing);
        }
    };

    /// A route that the airplane has left.
    struct History {
        int city1 = 0;
        int city2 = 0;
        Money profit = 0;
        Money profitInWeek = 0;
        /// The average load in percent.
        int seats = 0;
        /// A text key.
        std::string description;

        void Fields(auto& field) {
            field("city1", city1);
            field("city2", city2);
            field("profit", profit);
            field("profitInWeek", profitInWeek);
            field("seats", seats);
            field("description", description);
        }
    };

    /// One weekday's profit or, in the traffic list, its passengers.
    struct WeekStat {
        int dayOfWeek = 0;
        std::int64_t profit = 0;

        void Fields(auto& field) {
            field("dayOfWeek", dayOfWeek);
            field("profit", profit);
        }
    };

    /// The prices of one direction, for one seat.
    struct Ticket {
        float average = 0;
        /// At this price the flight breaks even.
        float minimum = 0;
        float current = 0;
        /// Where the direction leads.
        int cityID = 0;
        /// The whole cost of one flight.
        float minimumProfit = 0;
        /// The player's choice. It becomes the current price at the next landing.
        float previewPrice = 0;

        void Fields(auto& field) {
            field("average", average);
            field("minimum", minimum);
            field("current", current);
            field("cityID", cityID);
            field("minimumProfit", minimumProfit);
            field("previewPrice", previewPrice);
        }
    };

    /// All that starts afresh with each route.
    struct TempValues {
        /// Game hours until a parked airplane may leave.
        float timerToStartFlight = 0;
        /// It leaves its route at the next landing.
        bool isTakeOff = false;
        std::vector<Passanger> passangers;
        int allFly = 0;
        Money allFlyProfit = 0;
        Money allFlySpend = 0;
        Money allFlyRevenue = 0;
        /// It only grows, and a long game takes it past what 32 bits hold.
        std::int64_t allFlyPassangers = 0;
        int tempDaysPayLeasing = 0;
        /// Zero while it is on the ground.
        SerializableVector3 position;
        SerializableVector3 rotationParent;
        int currentPoint = 0;
        std::vector<WeekStat> weekStat;
        std::vector<WeekStat> weekStatTraffic;
        /// One point a week, oldest first.
        std::vector<std::int64_t> yearStat;
        std::vector<std::int64_t> yearStatTraffic;
        /// By the city that a direction starts from; the route's start city comes first.
        engine::OrderedMap<int, Ticket> tickets;
        float indexFuel = 1;
        /// Run when the airplane is taken off its route, possibly on the departure thread.
        std::function<void(Airplane&)> _actionTakeOffRoad;

        WeekStat& GetDayStat(int day) { return SlotOfDay(weekStat, day); }
        WeekStat& GetDayStatTraffic(int day) { return SlotOfDay(weekStatTraffic, day); }
        void ResetWeekStat(int day);
        /// These add to the newest point.
        void SetYearStat(std::int64_t value);
        void SetYearStatTraffic(std::int64_t value);
        void AddYearStat();
        /// Of the last seven days.
        Money GetStat_Profit() const;
        Passanger* GetFreeSeat();
        int GetPassangers() const;

        void Fields(auto& field) {
            field("timerToStartFlight", timerToStartFlight);
            field("isTakeOff", isTakeOff);
            field("passangers", passangers);
            field("allFly", allFly);
            field("allFlyProfit", allFlyProfit);
            field("allFlySpend", allFlySpend);
            field("allFlyRevenue", allFlyRevenue);
            field("allFlyPassangers", allFlyPassangers);
            field("tempDaysPayLeasing", tempDaysPayLeasing);
            field("position", position);
            field("rotationParent", rotationParent);
            field("currentPoint", currentPoint);
            field("weekStat", weekStat);
            field("weekStatTraffic", weekStatTraffic);
            field("yearStat", yearStat);
            field("yearStatTraffic", yearStatTraffic);
            field("tickets", tickets);
            field("indexFuel", indexFuel);
        }
    };

    /// Its type, in the hub's catalogue. It is not saved; the load finds it again by `objID`.
    const AirplanePlorvant* obj = nullptr;
    /// What it is worth or, when it is leased, the rate.
    Money cost = 0;
    int year = 0;
    /// For each game hour, and for each flight.
    Money costFly = 0;
    Money costService = 0;
    /// The turnaround in game hours.
    float timeService = 0;
    bool isUsed = false;
    bool isLeasing = false;
    int levelLeasing = 0;
    int id = 0;
    int objID = 0;
    /// The route's points in flying order; empty without a route.
    std::vector<SerializableVector3> path;
    /// Where it is flying to or, while it is parked, where it stands.
    int destinationCityID = 0;
    int departureCityID = 0;
    /// 0 without a route.
    int roadID = 0;
    /// Its card has been seen.
    bool isShowNew = false;
    bool isManufacture = false;
    /// Game hours left of the build, and of the whole of it.
    float timerManufacture = 0;
    float defaultManufacture = 0;
    /// On a manufacturer's offer, the build time in months.
    std::int64_t costManufacture = 0;
    std::vector<History> history;
    Repair repair;
    TempValues tempValues;

    bool IsAirborne() const;
    /// In percent; 0 before the first flight.
    float AverageLoad() const;
    /// Gives it a full set of empty seats when it lacks any.
    void ProvideSeats();
    /// Clears the figures of its route when it joins or leaves one. The days towards the next leasing rate
    /// keep counting, or a change of route would skip a payment.
    void StartRouteAfresh();

    /// Only the last three are kept.
    void AddHistory(int city1, int city2, Money profit, Money profitInWeek, int seats,
                    std::string description);
    /// The same with the figures of its present route.
    void AddHistory(std::string description);

    void Fields(auto& field) {
        field("cost", cost);
        field("year", year);
        field("costFly", costFly);
        field("costService", costService);
        field("timeService", timeService);
        field("isUsed", isUsed);
        field("isLeasing", isLeasing);
        field("levelLeasing", levelLeasing);
        field("id", id);
        field("objID", objID);
        field("path", path);
        field("destinationCityID", destinationCityID);
        field("departureCityID", departureCityID);
        field("roadID", roadID);
        field("isShowNew", isShowNew);
        field("isManufacture", isManufacture);
        field("timerManufacture", timerManufacture);
        field("defaultManufacture", defaultManufacture);
        field("costManufacture", costManufacture);
        field("history", history);
        field("repair", repair);
        field("tempValues", tempValues);
    }
};

using AirplanePtr = std::shared_ptr<Airplane>;

}  // namespace airline
