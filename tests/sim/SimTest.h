#pragma once

#include <gmock/gmock.h>

#include "company/books/MyCompany.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "support/game/TestGame.h"

namespace airline {

/// The quiet world, which a test may change before it starts the game. An error left in the log fails the
/// test.
class SimTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.log.Errors(), testing::IsEmpty()); }

    /// With no passengers but the test's own.
    void StartDeserted() {
        for (CityData& city : world.cities) city.maxPassangers = 0;
        game.Start(world);
    }

    /// Nothing departs from now on unless the test calls DepartureAirplane.
    static void CloseAirports() {
        for (const auto& city : Hub().cities) city->isCanDeparture = false;
    }

    /// The airplane stays where it is parked, ready to leave.
    AirplanePtr ConnectClosed(int fromId, int toId, int airplaneClass = 0) {
        CloseAirports();
        AirplanePtr airplane = game.Connect(fromId, toId, airplaneClass);
        airplane->tempValues.timerToStartFlight = -1;
        return airplane;
    }

    static City& At(int id) { return Hub().CityAt(id); }
    static TimeController& Clock() { return *TimeController::instance; }
    static MyCompany& Company() { return *MyCompany::instance; }

    WorldData world = QuietWorld();
    TestGame game;
};

}  // namespace airline
