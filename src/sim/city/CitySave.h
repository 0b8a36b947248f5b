#pragma once

#include <vector>

#include "sim/Units.h"
#include "sim/city/CityData.h"
#include "sim/passengers/Passanger.h"

namespace airline {

/// The passengers of one weekday.
struct PassangerTraffic {
    int dayOfWeek = 0;
    int count = 0;

    void Fields(auto& field) {
        field("dayOfWeek", dayOfWeek);
        field("count", count);
    }
};

/// The way from one city to another, without the first.
struct MartixRoute {
    int startId = 0;
    int endId = 0;
    CityPath pathToCity;

    void Fields(auto& field) {
        field("startId", startId);
        field("endId", endId);
        field("pathToCity", pathToCity);
    }
};

/// All of a city that a save holds.
struct CitySave {
    /// What the player has paid here today.
    struct Expenses {
        Money departureAirplane = 0;
        Money landingAirplane = 0;
        Money serviceAirplane = 0;
        Money houtel = 0;

        void Fields(auto& field) {
            field("departureAirplane", departureAirplane);
            field("landingAirplane", landingAirplane);
            field("serviceAirplane", serviceAirplane);
            field("houtel", houtel);
        }
    };

    /// A contract by which the city has paid for a route to `idCity`.
    struct Support {
        bool isSupport = false;
        /// Its term, and what is left of it, in game hours.
        float defaultTimer = 0;
        float timer = 0;
        Money money = 0;
        int idCity = 0;

        bool IsRunningWith(int partnerId) const { return isSupport && timer > 0 && idCity == partnerId; }

        void Fields(auto& field) {
            field("isSupport", isSupport);
            field("defaultTimer", defaultTimer);
            field("timer", timer);
            field("money", money);
            field("idCity", idCity);
        }
    };

    /// The last seven days: of all airlines, and of the player's.
    std::vector<PassangerTraffic> passangerTrafficCommon;
    std::vector<PassangerTraffic> passangerTrafficYour;
    float tempTimerToNextDeparture = 0;
    /// The improvements bought. The first is also the highest class of airplane that may land.
    int classFlightTake = 0;
    int currentDeparture = 0;
    int currentInvestment = 0;
    /// The cities that a route leads to, and those that can be reached at all.
    std::vector<int> citiConnections;
    std::vector<int> allConnectionsRoad;
    /// The ids of the parked airplanes.
    std::vector<int> airplanes;
    std::vector<Passanger> passangers;
    std::vector<Passanger> terminal;
    std::vector<MartixRoute> listMatrixRoutes;
    std::vector<bool> getGrants;
    /// The player's traffic in each of the last weeks, in percent of everybody else's.
    std::vector<float> grantsStat;
    /// Boarding wears these weights down, and time restores them.
    std::vector<CityData::GeneratePassangerFavoriteRoad> passangerRndGenerateFavoriteRoad;
    float otherCityChance = 0;
    bool isWind = false;
    bool isSnow = false;
    /// Game hours between two departures.
    float departureTime = 0;
    /// The length of the recovery from a storm, and what is left of it, in game hours.
    float timerRestoreAfterHuricaneDefault = 0;
    float timerRestoreAfterHuricane = 0;
    /// A storm covers the city now.
    bool hadHuricane = false;
    /// A route was dropped during a recovery, and a new one costs a penalty.
    bool penalityHuricane = false;
    bool isDonation = false;
    float maxPower = 0;
    Expenses expenses;
    Support support;

    void Fields(auto& field) {
        field("passangerTrafficCommon", passangerTrafficCommon);
        field("passangerTrafficYour", passangerTrafficYour);
        field("tempTimerToNextDeparture", tempTimerToNextDeparture);
        field("classFlightTake", classFlightTake);
        field("currentDeparture", currentDeparture);
        field("currentInvestment", currentInvestment);
        field("citiConnections", citiConnections);
        field("allConnectionsRoad", allConnectionsRoad);
        field("airplanes", airplanes);
        field("passangers", passangers);
        field("terminal", terminal);
        field("listMatrixRoutes", listMatrixRoutes);
        field("getGrants", getGrants);
        field("grantsStat", grantsStat);
        field("passangerRndGenerateFavoriteRoad", passangerRndGenerateFavoriteRoad);
        field("otherCityChance", otherCityChance);
        field("isWind", isWind);
        field("isSnow", isSnow);
        field("departureTime", departureTime);
        field("timerRestoreAfterHuricaneDefault", timerRestoreAfterHuricaneDefault);
        field("timerRestoreAfterHuricane", timerRestoreAfterHuricane);
        field("hadHuricane", hadHuricane);
        field("penalityHuricane", penalityHuricane);
        field("isDonation", isDonation);
        field("maxPower", maxPower);
        field("expenses", expenses);
        field("support", support);
    }
};

}  // namespace airline
