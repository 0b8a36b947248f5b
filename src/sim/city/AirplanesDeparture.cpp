#include "sim/city/AirplanesDeparture.h"

#include "engine/core/Log.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

using namespace std::chrono_literals;

void Seat(City& city) {
    // Taken first, so that a seating which fails is not tried again.
    const AirplanePtr airplane = std::exchange(city.airplaneThreadDeparture, nullptr);
    engine::Guarded([&] { city.ToSeatPassangers(city.destinationIDThread, airplane); });
}

void Unload(City& city) {
    city.updateUIFromThreadLanding = engine::Guarded([&city] {
        for (const AirplanePtr& airplane : std::vector(city.airplaneThreadLanding))
            city.LandingPassangers(airplane);
    });
    city.airplaneThreadLanding.clear();
}

}  // namespace

engine::Routine AirplanesDeparture::_Start() {
    // The airports open some seconds before the load ends, which is time enough for a whole short flight.
    while (Hub().isLoadingWait) {
        if (hasWork && Hub().CityAt(0).isCanDeparture) ServeCities();
        co_await engine::EndOfFrame();
    }
    StartWorker("Departure thread", engine::Priority::Normal, ThreadLoop());
    engine::log::Info("start departure thread");
}

engine::Routine AirplanesDeparture::ThreadLoop() {
    while (true) {
        if (!isPause && hasWork) ServeCities();
        co_await engine::sleep(isPause ? 3ms : 1ms);
    }
}

void AirplanesDeparture::ServeCities() {
    hasWork = false;
    for (const auto& city : Hub().cities) {
        if (city->airplaneThreadDeparture) Seat(*city);
        if (!city->airplaneThreadLanding.empty()) Unload(*city);
    }
}

}  // namespace airline
