/*
 * Saves the world in three stages: buffers are filled city by city with the lock let go in
 * between, the whole state is then copied in one hold, and the snapshot is written from those
 * copies. SaveWorld drives the stages, and between the start of the snapshot and its writing
 * nothing is awaited, which is what makes the copies belong to one instant.
 */
#include "sim/save/WorldSave.h"

#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "company/storms/HuricaneController.h"
#include "engine/threads/Jobs.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/AirplanesDeparture.h"
#include "sim/city/City.h"
#include "sim/passengers/RaitingPassangers.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/SaveKeys.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr std::chrono::milliseconds kPauseAfterGroup{3};
constexpr std::chrono::milliseconds kPauseAfterCity{1};
constexpr std::size_t kCitiesPerJob = 16;

}  // namespace

void GameController::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(save_key::kFleet, myAirplanes);
    snapshot.Json(save_key::kOffers, shopAirplanes);
    snapshot.Json(save_key::kManufacturerOffers, ShopAirplines::instance->airplanesManufacture);
    snapshot.Json(save_key::kCitiesWithRoad, cacheCitiesWithRoadSave);
    snapshot.Json(save_key::kQueuedRoads, queues);
    // Pauses take effect only in SaveSnapshot::Write. Here they are just queued between the groups
    // of records.
    snapshot.Pause(kPauseAfterGroup);
    std::vector<LineRoadSave> records;
    records.reserve(roads.size());
    for (const auto& road : roads) records.push_back(road->saved);
    snapshot.Json(save_key::kRoads, std::move(records));
    snapshot.Pause(kPauseAfterGroup);
    snapshot.Int(save_key::kRoadCount, cacheCountRoads);
    snapshot.Pause(kPauseAfterGroup);
    snapshot.Text(save_key::kMoney, std::to_string(myMoney));
}

engine::Routine PrepareBuffers(CityBuffers* buffers) {
    for (const auto& city : Hub().cities) {
        buffers->push_back(std::make_shared<CitySave>(city->saved));
        // The empty call only lets go of the lock, so that others can run after each city. A
        // buffer may be out of date by the time of the save, which does no harm, as CopyWorld
        // overwrites it.
        co_await engine::unlocked([] {});
    }
}

void CopyWorld(SaveSnapshot& snapshot, const CityBuffers& buffers) {
    // The departure thread's hand-overs are not saved, so they are finished first.
    AirplanesDeparture::instance->ServeCities();
    Banks::instance->Save(snapshot);
    snapshot.Pause(kPauseAfterGroup);
    MyCompany::instance->Save(snapshot);
    snapshot.Pause(kPauseAfterGroup);
    MyProblems::instance->Save(snapshot);
    snapshot.Pause(kPauseAfterGroup);
    Hub().Save(snapshot);
    // The cities' passengers are most of a save, and the frame waits while they are copied.
    const auto& cities = Hub().cities;
    engine::ParallelFor(cities.size(), kCitiesPerJob, [&](std::size_t begin, std::size_t end) {
        // Buffers were added in list order but are found by id, so each city's id has to be its
        // position in the list. Distinct ids also keep the cores from writing to the same record.
        for (std::size_t i = begin; i < end; ++i) *buffers.at(cities[i]->id) = cities[i]->saved;
    });
    for (const auto& city : cities) {
        city->Save(snapshot, buffers.at(city->id));
        snapshot.Pause(kPauseAfterCity);
    }
    TimeController::instance->Save(snapshot);
    HuricaneController::instance->Save(snapshot);
    RaitingPassangers::instance->Save(snapshot);
    TimeController::instance->SavePlayTime(snapshot);
    snapshot.Pause(kPauseAfterGroup);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the reference is the handler's own
engine::Routine SaveWorld(std::function<void(SaveSnapshot&)> first) {
    // Checked before anything is copied, so a refused save leaves the store as it was.
    if (Hub().isLoadingWait) throw std::logic_error("a half-loaded world cannot be saved");
    CityBuffers buffers;
    co_await PrepareBuffers(&buffers);
    SaveSnapshot snapshot;
    if (first) first(snapshot);
    CopyWorld(snapshot, buffers);
    buffers.clear();
    co_await snapshot.Write();
}

}  // namespace airline
